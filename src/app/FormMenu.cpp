// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FormMenu.h"

#include "app/ScreenRegistry.h"
#include "base/App.h"
#include "ui/Button.h"
#include "ui/Contrast.h"
#include "ui/OptionButton.h"
#include "ui/Speaker.h"

namespace zelmora {

namespace {

constexpr int kColumnLeft[] = {240, 3360, 6480};
constexpr int kButtonWidth = 3000;
constexpr int kButtonHeight = 550;
const FontSpec kButtonFont{QStringLiteral("Arial"), 11.25, true};

}   // namespace

FormMenu::FormMenu(App& app, const ScreenRow& row) : Page(app, QString::fromLatin1(row.name), QSize(9735, 6800))
{
    setWindowTitle(QStringLiteral("Utilizzare i numeri entro il 20"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/animale.svg")));
    addExerciseButtons();

    option_[1] =
        addOption(1, QStringLiteral("attende la pressione del bottone per proseguire"), {6480, 3120, 2775, 1215});
    option_[0] = addOption(0, QStringLiteral("prosegue automaticamente  negli esercizi"), {6480, 4320, 3015, 1215});
    option_[1]->setChecked(true);

    // Under the two advance options, in their style (in the room left above "Esci", a little
    // smaller type): whiteboard mode for every screen, remembered.
    // The room is shared with the option that reads the questions aloud, one line each.
    lavagna_ = addSwitch(QStringLiteral("CheckLIM"), QStringLiteral("lavagna interattiva (LIM)"),
                         {6480, 5535, 3015, 232}, 10, [this](bool on) {
                             this->app().state.Lavagna = on;
                             this->app().settings.setWhiteboard(on);
                         });

    // Below it, in its style: every new question read aloud, remembered. It shows only while
    // there is an Italian voice, which the speech engine may find some moments after the menu.
    // A point smaller and reaching the page's edge, so that its longer caption keeps to one line.
    voce_ = addSwitch(QStringLiteral("CheckVoce"), QStringLiteral("leggi le domande ad alta voce"),
                      {6480, 5767, 3255, 233}, 9, [this](bool on) {
                          this->app().state.Voce = on;
                          this->app().settings.setVoice(on);
                      });
    Speaker& speaker = app.platform.speaker;
    voce_->setVisible(speaker.available());
    connect(&speaker, &Speaker::availableChanged, voce_, &QWidget::setVisible);

    Button* esci = addButton(QStringLiteral("Command1"), QStringLiteral("Esci"), {6480, 6000, 3000, 630},
                             {QStringLiteral("Arial"), 18, true});
    connect(esci, &QPushButton::clicked, this, [this] { this->app().ChiediUscita(this); });
}

QCheckBox* FormMenu::addSwitch(const QString& name, const QString& caption, const QRect& place, double points,
                               std::function<void(bool)> toggled)
{
    auto* check = addControl(new CheckButton(caption), name, place);
    twips().setFont(check, {QStringLiteral("Arial"), points, true});
    check->setAutoFillBackground(true);
    connect(check, &QCheckBox::toggled, this, std::move(toggled));
    return check;
}

void FormMenu::addExerciseButtons()
{
    for (const ScreenRow& row : screenRegistry()) {
        if (!row.menu) continue;
        const QRect place(kColumnLeft[row.menu->column], row.menu->top, kButtonWidth, kButtonHeight);
        Button* button =
            addButton(QString::fromLatin1(row.menu->name), QString::fromUtf8(row.menu->caption), place, kButtonFont);
        const QString screen = QString::fromLatin1(row.name);
        connect(button, &QPushButton::clicked, this, [this, screen] {
            app().nav().show(screen);
            app().nav().unload(QStringLiteral("FormMenu"));
        });
    }
}

QRadioButton* FormMenu::addOption(int index, const QString& caption, const QRect& place)
{
    auto* option = addControl(new OptionButton(caption), indexed(QStringLiteral("Option1"), index), place);
    twips().setFont(option, {QStringLiteral("Arial"), 12, true});
    option->setAutoFillBackground(true);
    connect(option, &QRadioButton::clicked, this, [this, index] { this->app().state.AttendiBottone = index != 0; });
    return option;
}

void FormMenu::Load()
{
    // Selecting the option here only shows the mode in force; it stores nothing new.
    option_[app().state.AttendiBottone ? 1 : 0]->setChecked(true);
    {
        const QSignalBlocker quiet(lavagna_);   // shows the mode in force; stores nothing
        lavagna_->setChecked(app().state.Lavagna);
    }
    {
        const QSignalBlocker quiet(voce_);
        voce_->setChecked(app().state.Voce);
    }
    // The voice starts once the menu is up; the splash never waits for it.
    app().platform.speaker.prepare();
    app().warmUp().startAfterPaint(*this);
    CaricaColori(Palette::A);
    for (QAbstractButton* option :
         {static_cast<QAbstractButton*>(option_[0]), static_cast<QAbstractButton*>(option_[1]),
          static_cast<QAbstractButton*>(lavagna_), static_cast<QAbstractButton*>(voce_)}) {
        QPalette p = option->palette();
        p.setColor(QPalette::Window, background());
        if (app().state.Lavagna) p.setColor(QPalette::WindowText, readableTextOn(background()));
        option->setPalette(p);
    }
}

}   // namespace zelmora
