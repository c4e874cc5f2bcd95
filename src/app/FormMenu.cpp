// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FormMenu.h"

#include "app/DiaryNotices.h"
#include "app/FormInsegnante.h"
#include "app/ScreenRegistry.h"
#include "app/TeacherDoor.h"
#include "base/App.h"
#include "base/Switches.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"
#include "ui/Contrast.h"
#include "ui/OptionButton.h"
#include "ui/Speaker.h"

#include <QLabel>

namespace zelmora {

namespace {

constexpr int kColumnLeft[] = {240, 3360, 6480};
// The page as designed, and with the class diary on, a row taller for "cambia" under "Esci".
constexpr QSize kDesign{9735, 6800};
constexpr QSize kDesignWithDiary{9735, 7500};
constexpr QRect kCambia{6480, 6720, 3000, 630};
constexpr int kButtonWidth = 3000;
constexpr int kButtonHeight = 550;
const FontSpec kButtonFont{QStringLiteral("Arial"), 11.25, true};
// The mark "fino a 20": a small box in the lower right corner of its button.
constexpr int kMarkWidth = 780;
constexpr int kMarkHeight = 195;
constexpr int kMarkInset = 45;
const FontSpec kMarkFont{QStringLiteral("Arial"), 6.75, true};

// The exercise buttons read as the screen table names them (spokenName); "Esci" says what it closes.
constexpr AccessibleRow kMenuNames[] = {
    {"Command1", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "Esci"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "chiude il programma")},
};

}   // namespace

FormMenu::FormMenu(App& app, const ScreenRow& row) : Page(app, QString::fromLatin1(row.name), kDesign)
{
    setWindowTitle(tr("Utilizzare i numeri entro il 20"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/animale.svg")));
    addExerciseButtons();

    option_[1] = addOption(1, tr("attende la pressione del bottone per proseguire"), {6480, 3120, 2775, 1215});
    option_[0] = addOption(0, tr("prosegue automaticamente  negli esercizi"), {6480, 4320, 3015, 983});
    option_[1]->setChecked(true);

    addSwitches();

    // "Esci" leaves room beside it for the teacher's small button, out of the way of the pupils.
    Button* esci =
        addButton(QStringLiteral("Command1"), tr("Esci"), {6480, 6000, 1860, 630}, {QStringLiteral("Arial"), 18, true});
    connect(esci, &QPushButton::clicked, this, [this] { this->app().ChiediUscita(this); });
    Button* insegnante = addButton(QStringLiteral("CommandInsegnante"), tr("insegnante"), {8430, 6000, 1050, 630},
                                   {QStringLiteral("Arial"), 8, true});
    connect(insegnante, &QPushButton::clicked, this, &FormMenu::Insegnante);
    // With the class diary on: back to the page where the next pupil says who they are.
    cambia_ = addButton(QStringLiteral("CommandCambia"), tr("cambia"), kCambia, {QStringLiteral("Arial"), 14, true});
    nameControl(cambia_, tr("cambia"), tr("torna alla scelta di chi fa gli esercizi"));
    connect(cambia_, &QPushButton::clicked, this, [this] {
        this->app().nav().show(QStringLiteral("FormChiSei"));
        this->app().nav().unload(QStringLiteral("FormMenu"));
    });
    nameControls(*this, kMenuNames);
}

void FormMenu::Insegnante()
{
    if (app().settings.teacherLocked()) {
        app().platform.dialogs.inform(this, App::boxTitle(),
                                      tr("Le scelte dell'insegnante sono fissate per tutti su questo computer\n"
                                         "(/etc/xdg/Zelmora/Zelmora.conf, [insegnante] bloccato=true)."));
        return;
    }
    // The teacher's window opens once the door has closed and given the menu its focus back.
    openTeacherDoor(*this, [this] {
        tellDiaryProblems(app(), this);
        auto* window = new FormInsegnante(*this);
        connect(window, &QDialog::accepted, this, &FormMenu::showExercises);
        window->open();
    });
}

void FormMenu::addSwitches()
{
    Speaker& speaker = app().platform.speaker;
    for (const SwitchRow& row : switchTable()) {
        auto* check = addControl(new CheckButton(tr(row.caption)), QString::fromLatin1(row.control), row.place);
        twips().setFont(check, {QStringLiteral("Arial"), row.points, true});
        check->setAutoFillBackground(true);
        connect(check, &QCheckBox::toggled, this, [this, &row](bool on) {
            app().state.*row.flag = on;
            // Children tick these too: a file that cannot be written is told once a run.
            app().writeProblems.check(
                app().settings.store(row, on), this,
                {QStringLiteral("spunte"), App::boxTitle(),
                 tr("Non riesco a salvare le spunte del men\u00f9 nel file\n%1\n\nLe spunte valgono solo fino alla "
                    "chiusura del programma.")
                     .arg(app().settings.fileName())});
        });
        if (row.needsVoice) {
            check->setVisible(speaker.available());
            connect(&speaker, &Speaker::availableChanged, check, &QWidget::setVisible);
        }
        switches_.append(check);
    }
}

void FormMenu::addExerciseButtons()
{
    for (const ScreenRow& row : screenRegistry()) {
        if (!row.menu) continue;
        const QRect place(kColumnLeft[row.menu->column], row.menu->top, kButtonWidth, kButtonHeight);
        Button* button = addButton(QString::fromLatin1(row.menu->name),
                                   QCoreApplication::translate("zelmora::Menu", row.menu->caption), place, kButtonFont);
        nameControl(button, spokenName(*row.menu), tr("apre l'esercizio"));
        const QString screen = QString::fromLatin1(row.name);
        connect(button, &QPushButton::clicked, this, [this, screen] {
            app().nav().show(screen);
            app().nav().unload(QStringLiteral("FormMenu"));
        });
        QLabel* mark = nullptr;
        if (row.keepsRange) {
            mark = addLabel(QStringLiteral("FinoA20(%1)").arg(QString::fromLatin1(row.menu->name)), tr("fino a 20"),
                            {place.right() + 1 - kMarkWidth - kMarkInset, place.bottom() + 1 - kMarkHeight - kMarkInset,
                             kMarkWidth, kMarkHeight},
                            kMarkFont);
            mark->setAlignment(Qt::AlignCenter);
            mark->setAutoFillBackground(true);
            mark->setPalette(QPalette(QColor(255, 255, 255)));
            mark->setFrameShape(QFrame::Box);
            mark->setAccessibleName(tr("fino a 20"));
            // A click on the mark is a click on its button.
            mark->setAttribute(Qt::WA_TransparentForMouseEvents);
            mark->raise();
        }
        exerciseButtons_.append({&row, button, mark});
    }
}

void FormMenu::showExercises()
{
    const int limite = app().state.percorso.limite;
    const QStringList& hidden = app().state.EserciziNascosti;
    bool any = false;
    for (const ExerciseButton& exercise : exerciseButtons_) {
        exercise.button->setText(menuCaption(*exercise.row->menu, limite));
        const bool shown = !hidden.contains(exercise.button->objectName());
        exercise.button->setVisible(shown);
        any = any || shown;
    }
    // A settings file that hides every exercise still leaves the first one to choose.
    if (!any && !exerciseButtons_.isEmpty()) exerciseButtons_.front().button->show();
    for (const ExerciseButton& exercise : exerciseButtons_)
        if (exercise.finoA20) exercise.finoA20->setVisible(limite < kLimiteMassimo && !exercise.button->isHidden());
    const bool diary = app().classDiary != nullptr;
    cambia_->setVisible(diary);
    if (twips().designSize() != (diary ? kDesignWithDiary : kDesign))
        twips().setDesignSize(diary ? kDesignWithDiary : kDesign);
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
    showExercises();
    for (int i = 0; i < switches_.size(); ++i) {
        const QSignalBlocker quiet(switches_[i]);   // shows the mode in force; stores nothing
        switches_[i]->setChecked(app().state.*switchTable()[size_t(i)].flag);
    }
    // The voice starts once the menu is up; the splash never waits for it.
    app().platform.speaker.prepare();
    app().warmUp().startAfterPaint(*this);
    CaricaColori(Palette::A);
    QList<QAbstractButton*> options{option_[0], option_[1]};
    for (QCheckBox* check : switches_) options.append(check);
    for (QAbstractButton* option : options) {
        QPalette p = option->palette();
        p.setColor(QPalette::Window, background());
        if (app().state.contrastColours()) p.setColor(QPalette::WindowText, readableTextOn(background()));
        option->setPalette(p);
    }
}

}   // namespace zelmora
