// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FormAvvio.h"

#include "app/ScreenRegistry.h"
#include "base/App.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"

#include <QIcon>
#include <QLabel>

namespace zelmora {

// Builds the opening page and leads from it to the next one. The click looks for the class diary
// at that moment, not when the page is built, so a diary switched on or off meanwhile is
// respected. The next page is shown before this one is unloaded, and unloading is the handler's
// last step, so nothing there uses the page afterwards.
FormAvvio::FormAvvio(App& app, const ScreenRow& row) : Page(app, QString::fromLatin1(row.name), QSize(12270, 9600))
{
    setWindowTitle(QStringLiteral("Zelmora"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/animale.svg")));

    addLabel(indexed(QStringLiteral("Label2"), 1), QStringLiteral("Tovimbra"), {1920, 240, 4935, 855},
             {QStringLiteral("Arial"), 18, true});
    addLabel(indexed(QStringLiteral("Label2"), 0), QStringLiteral("  Zelmora"), {1440, 1200, 6975, 3615},
             {QStringLiteral("Arial"), 72, true});

    Button* avvio = addButton(QStringLiteral("Command1"), tr("Avvio"), {2730, 5355, 4425, 1065},
                              {QStringLiteral("Arial"), 24, true});
    avvio->setPicture(QStringLiteral(":/pictures/animale.svg"));
    nameControl(avvio, tr("Avvio"), tr("apre il men\u00f9 degli esercizi"));
    connect(avvio, &QPushButton::clicked, this, [this] {
        // With the class diary on, the pupil says who they are first.
        this->app().nav().show(this->app().classDiary ? QStringLiteral("FormChiSei") : QStringLiteral("FormMenu"));
        this->app().nav().unload(QStringLiteral("FormAvvio"));
    });
}

// The button is found again by its name, so "Command1" must stay the same here and in the
// constructor.
void FormAvvio::Load()
{
    CaricaColori(Palette::A);
    // The keyboard starts on "Avvio": Enter or Space opens the menu.
    if (auto* avvio = findChild<Button*>(QStringLiteral("Command1"))) avvio->setFocus();
}

}   // namespace zelmora
