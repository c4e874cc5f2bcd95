// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FormChiSei.h"

#include "base/App.h"
#include "base/ScreenRow.h"
#include "diary/ClassDiary.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"
#include "ui/GridLogic.h"
#include "ui/PupilPictures.h"
#include "ui/TabOrder.h"

#include <QLabel>

namespace zelmora {

namespace {

// Builds one button for each pupil of today's class and one for a guest, and turns a tap into the
// diary's current pupil. The constructor reads the class once; Load then sets colours, tab order
// and keyboard focus, finding the buttons by the names the constructor gave them. All the buttons
// end in chosen, which tells the diary first and opens the menu after.
constexpr QSize kDesign{12000, 8400};
constexpr QRect kTitle{600, 240, 10800, 780};
// Where the pupils' buttons go; a button is never smaller than the keys of the whiteboard (1000 twips
// on an exercise page) for a class of every picture.
constexpr QRect kPupils{600, 1200, 10800, 5640};
constexpr int kGap = 120;
constexpr QSize kMostButton{3000, 2600};
constexpr QRect kGuest{4200, 7140, 3600, 1020};
const FontSpec kTitleFont{QStringLiteral("Arial"), 24, true};
const FontSpec kPupilFont{QStringLiteral("Arial"), 16, true};
const FontSpec kMessageFont{QStringLiteral("Arial"), 20, true};

}   // namespace

FormChiSei::FormChiSei(App& app, const ScreenRow& row) : Page(app, QString::fromLatin1(row.name), kDesign)
{
    setWindowTitle(tr("Chi sei?"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/animale.svg")));

    // Without a diary the list is empty, so the page takes the same path as for an empty class and
    // offers only the guest's button.
    const QList<diary::Pupil> pupils = app.classDiary ? app.classDiary->todaysPupils() : QList<diary::Pupil>{};
    QLabel* title =
        addLabel(QStringLiteral("EtichettaChiSei"), tr("Chi sei? Tocca il tuo disegno."), kTitle, kTitleFont);
    title->setAlignment(Qt::AlignCenter);

    if (pupils.isEmpty()) {
        // An empty list has two causes, no class chosen or a class without pupils, and this picks
        // the words for the right one.
        const bool noClass = !app.classDiary || !app.classDiary->todaysClass();
        title->setText(tr("Chi sei?"));
        QLabel* message = addLabel(
            QStringLiteral("EtichettaNessunAlunno"),
            noClass ? tr("L'insegnante non ha ancora scelto la classe di oggi.\nPuoi fare gli esercizi come ospite.")
                    : tr("La classe di oggi non ha ancora alunni.\nPuoi fare gli esercizi come ospite."),
            kPupils, kMessageFont);
        message->setAlignment(Qt::AlignCenter);
        message->setWordWrap(true);
    }

    // With no pupils the loop below does not run, so no cell is asked of the grid.
    const grid::Grid grid = grid::fitGrid(int(pupils.size()), kPupils.left(), kPupils.top(), kPupils.width(),
                                          kPupils.height(), kGap, kMostButton.width(), kMostButton.height());
    for (int i = 0; i < pupils.size(); ++i) {
        const diary::Pupil& pupil = pupils[i];
        const grid::Cell cell = grid.cell(i, kGap);
        Button* button = addButton(indexed(QStringLiteral("Alunno"), i), pupil.name,
                                   {cell.left, cell.top, cell.width, cell.height}, kPupilFont);
        // May be null when the pupil's picture is not a known one: the button then shows the name
        // alone and has no spoken description.
        const PupilPicture* picture = pupilPicture(pupil.picture);
        if (picture) button->setPicture(QString::fromLatin1(picture->file));
        nameControl(button, pupil.name, picture ? tr("il disegno: %1").arg(pupilPictureName(*picture)) : QString());
        // Copied for the handler, because the list of pupils is local and gone by the time of the
        // tap.
        const qint64 id = pupil.id;
        connect(button, &QPushButton::clicked, this, [this, id] { chosen(id); });
    }

    Button* guest = addButton(QStringLiteral("AlunnoOspite"), tr("ospite"), kGuest, kPupilFont);
    nameControl(guest, tr("ospite"), tr("fa gli esercizi senza scriverli nel diario della classe"));
    connect(guest, &QPushButton::clicked, this, [this] { chosen(std::nullopt); });
}

void FormChiSei::Load()
{
    CaricaColori(Palette::A);
    orderTabsByPlace(*canvas());
    // The keyboard starts on the first pupil, or on "ospite" when there is none.
    auto* first = findChild<Button*>(indexed(QStringLiteral("Alunno"), 0));
    // Also the way out for a page without pupils, as the guest's button is made in any case.
    if (!first) first = findChild<Button*>(QStringLiteral("AlunnoOspite"));
    if (first) first->setFocus();
}

// The diary hears of the choice before the menu opens, so exercises started there already belong
// to the right pupil or to the guest.
void FormChiSei::chosen(std::optional<qint64> pupilId)
{
    if (diary::ClassDiary* classDiary = app().classDiary) {
        if (pupilId)
            classDiary->choosePupil(*pupilId);
        else
            classDiary->chooseGuest();
    }
    app().nav().show(QStringLiteral("FormMenu"));
    app().nav().unload(objectName());
}

}   // namespace zelmora
