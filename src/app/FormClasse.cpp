// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FormClasse.h"

#include "app/DiaryTeacher.h"
#include "base/App.h"
#include "base/Page.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"
#include "ui/DialogScale.h"
#include "ui/FocusFrame.h"
#include "ui/PupilPictures.h"
#include "ui/TabOrder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace zelmora {

namespace {

// Lets the teacher edit the classes and their pupils directly in the diary. Choices flow from left
// to right: a row of classes_ sets classId_ and loads pupils_, and a row of pupilList_ sets
// pupilId_ and fills the name and the pictures; an id of 0 means none. The buttons that change the
// diary pass its answer through said and, once it is Done, read the lists from the diary again, so
// the dialog shows what was stored. While the lists are being refilled their signals are blocked,
// to keep half-filled lists from changing the ids.
constexpr QSize kDesign{9660, 6450};
const FontSpec kTitleFont{QStringLiteral("Arial"), 14, true};
const FontSpec kHeadingFont{QStringLiteral("Arial"), 10, true};
const FontSpec kTextFont{QStringLiteral("Arial"), 10, false};
const FontSpec kButtonFont{QStringLiteral("Arial"), 10, true};

constexpr int kClassesLeft = 240;
constexpr int kPupilsLeft = 3120;
constexpr int kPupilLeft = 6000;
constexpr int kColumnWidth = 2700;
constexpr int kPupilWidth = 3420;
constexpr int kHalfWidth = 1660;
// Two half-width buttons fill the column exactly: the second starts at 1760 and ends at 1760 +
// 1660 = 3420, which is kPupilWidth, with 100 between them.
constexpr int kHalfStep = 1760;

// The pictures: seven across, as many rows as they need.
constexpr int kPicturesAcross = 7;
constexpr int kPicturesTop = 1700;
// Whole division: 3420 / 7 gives 488, so seven steps take 3416 and stay within the column.
constexpr int kPictureStep = kPupilWidth / kPicturesAcross;
// Four rows end at 1700 + 4 * 580 - 30 = 3990, just above the buttons at 4100. A fifth row would
// run into them.
constexpr int kPictureRowStep = 580;
constexpr int kPictureGap = 30;

// Holds the index of the pupil's picture in a list item, beside the pupil's id in Qt::UserRole.
// fitLists reads it back to draw the icon.
constexpr int kPictureRole = Qt::UserRole + 1;

}   // namespace

// The order matters: the controls are made first, then connected, and only then does showClasses
// fill them, since it reaches the pupils, the pictures and the buttons through those connections.
FormClasse::FormClasse(Page& over, diary::Diary& diary)
    : PageDialog(over, QStringLiteral("FormClasse"), kDesign),
      diary_(diary)
{
    setWindowTitle(tr("Classi e alunni"));
    addLabel(QStringLiteral("EtichettaTitolo"), tr("Le classi e i loro alunni"), {kClassesLeft, 120, 9180, 380},
             kTitleFont);

    // The classes, a new one, today's.
    addLabel(QStringLiteral("EtichettaClassi"), tr("Classi"), {kClassesLeft, 600, kColumnWidth, 280}, kHeadingFont);
    classes_ =
        addControl(new QListWidget, QStringLiteral("ListaClassi"), {kClassesLeft, 900, kColumnWidth, 2300}, kTextFont);
    nameControl(classes_, tr("classi"), tr("scegli la classe di cui vedere gli alunni"));
    addLabel(QStringLiteral("EtichettaNomeClasse"), tr("Nome della nuova classe"),
             {kClassesLeft, 3300, kColumnWidth, 280}, kHeadingFont);
    className_ =
        addControl(new QLineEdit, QStringLiteral("TextNomeClasse"), {kClassesLeft, 3600, kColumnWidth, 420}, kTextFont);
    className_->setMaxLength(diary::Diary::kMostClassName);
    nameControl(className_, tr("nome della nuova classe"));
    Button* nuova = addButton(QStringLiteral("BottoneNuovaClasse"), tr("Nuova classe"),
                              {kClassesLeft, 4100, kColumnWidth, 600}, kButtonFont);
    nameControl(nuova, tr("crea la nuova classe"));
    connect(nuova, &QPushButton::clicked, this, &FormClasse::NuovaClasse);
    // Enter in the name field does the same as the button.
    connect(className_, &QLineEdit::returnPressed, this, &FormClasse::NuovaClasse);
    addLabel(QStringLiteral("EtichettaClasseDiOggi"), tr("Classe di oggi"), {kClassesLeft, 4850, kColumnWidth, 280},
             kHeadingFont);
    today_ =
        addControl(new QComboBox, QStringLiteral("ComboClasse"), {kClassesLeft, 5150, kColumnWidth, 420}, kTextFont);
    nameControl(today_, tr("classe di oggi"), tr("i suoi alunni trovano la loro figura all'inizio"));

    // The pupils of the class chosen.
    addLabel(QStringLiteral("EtichettaAlunni"), tr("Alunni della classe"), {kPupilsLeft, 600, kColumnWidth, 280},
             kHeadingFont);
    pupilList_ =
        addControl(new QListWidget, QStringLiteral("ListaAlunni"), {kPupilsLeft, 900, kColumnWidth, 4670}, kTextFont);
    nameControl(pupilList_, tr("alunni della classe"), tr("scegli un alunno per cambiarne il nome o la figura"));

    // The pupil: name, picture, and what can be done.
    addLabel(QStringLiteral("EtichettaNomeAlunno"), tr("Nome dell'alunno (senza cognome)"),
             {kPupilLeft, 600, kPupilWidth, 280}, kHeadingFont);
    pupilName_ =
        addControl(new QLineEdit, QStringLiteral("TextNomeAlunno"), {kPupilLeft, 900, kPupilWidth, 420}, kTextFont);
    pupilName_->setMaxLength(diary::Diary::kMostPupilName);
    nameControl(pupilName_, tr("nome dell'alunno"), tr("al massimo %1 lettere").arg(diary::Diary::kMostPupilName));
    addLabel(QStringLiteral("EtichettaFigure"), tr("La sua figura"), {kPupilLeft, 1400, kPupilWidth, 280},
             kHeadingFont);
    addPictures();

    // Places a button in one of the two half columns and ties it to a method: column 1 starts at
    // 6000 + 1760 = 7760.
    const auto button = [this](const char* name, const QString& caption, int column, int top,
                               void (FormClasse::*run)()) {
        Button* made = addButton(QString::fromLatin1(name), caption,
                                 {kPupilLeft + column * kHalfStep, top, kHalfWidth, 600}, kButtonFont);
        connect(made, &QPushButton::clicked, this, run);
        return made;
    };
    button("BottoneNuovoAlunno", tr("Nuovo alunno"), 0, 4100, &FormClasse::NuovoAlunno);
    button("BottoneAggiungi", tr("Aggiungi"), 1, 4100, &FormClasse::Aggiungi);
    // The buttons that need a chosen pupil; showPupil enables and disables them together. The
    // lines below address them by position, so their order here must match.
    forChosenPupil_ = {button("BottoneRinomina", tr("Cambia nome"), 0, 4760, &FormClasse::Rinomina),
                       button("BottoneFigura", tr("Cambia figura"), 1, 4760, &FormClasse::CambiaFigura),
                       button("BottoneRimuovi", tr("Rimuovi"), 0, 5420, &FormClasse::Rimuovi)};
    nameControl(forChosenPupil_[0], tr("cambia il nome dell'alunno scelto"));
    nameControl(forChosenPupil_[1], tr("cambia la figura dell'alunno scelto"));
    nameControl(forChosenPupil_[2], tr("togli dalla classe l'alunno scelto"));
    nameControl(findChild<QWidget*>(QStringLiteral("BottoneAggiungi")), tr("aggiungi il nuovo alunno alla classe"));
    nameControl(findChild<QWidget*>(QStringLiteral("BottoneNuovoAlunno")), tr("nuovo alunno"));
    Button* chiudi = addButton(QStringLiteral("BottoneChiudi"), tr("Chiudi"),
                               {kPupilLeft + kHalfStep, 5420, kHalfWidth, 600}, kButtonFont);
    nameControl(chiudi, tr("chiudi classi e alunni"));
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);

    connect(classes_, &QListWidget::currentRowChanged, this, &FormClasse::chooseClass);
    connect(pupilList_, &QListWidget::currentRowChanged, this, &FormClasse::choosePupil);
    // activated comes only from the user's own choice, not from setCurrentIndex, so showClasses
    // can refill the box without storing a class.
    connect(today_, &QComboBox::activated, this, &FormClasse::todaysClassChosen);
    // The icons are sized from the list's type, so they are drawn again whenever the scale
    // changes.
    connect(&twips(), &TwipsLayout::scaled, this, &FormClasse::fitLists);

    showClasses(todaysClass(page().app()));
    scaleDialog(*this, &page());
    new FocusFrame(this, [this] { return twips().scale(); });
    orderTabsByPlace(*this);
    twips().relayout();
    // Follows the relayout, because the icon size is measured from the font the list has by then.
    fitLists();
}

void FormClasse::addPictures()
{
    // One picture at a time. Each is a stop of Tab of its own (a button group would make them one),
    // and the arrows go from one to the next.
    for (const PupilPicture& picture : pupilPictures()) {
        // Picture 9 goes to column 2 of row 1: left 6000 + 2 * 488 = 6976, top 1700 + 580 = 2280,
        // 458 wide and 550 tall.
        const int column = picture.index % kPicturesAcross;
        const int row = picture.index / kPicturesAcross;
        const QRect place(kPupilLeft + column * kPictureStep, kPicturesTop + row * kPictureRowStep,
                          kPictureStep - kPictureGap, kPictureRowStep - kPictureGap);
        Button* button =
            addButton(Page::indexed(QStringLiteral("Figura"), picture.index), QString(), place, kButtonFont);
        button->setPicture(QString::fromLatin1(picture.file));
        button->setCheckable(true);
        button->setToolTip(pupilPictureName(picture));
        // Setting all the buttons anew keeps the clicked one checked even when it was checked
        // before, where a checkable button would otherwise turn itself off. setChecked does not
        // emit clicked, so the handler does not call itself.
        connect(button, &QAbstractButton::clicked, this, [this, index = picture.index] {
            for (int i = 0; i < pictures_.size(); ++i) pictures_[i]->setChecked(i == index);
        });
        // A button's position here is taken as its picture's index, in the handler above, in
        // chosenPicture and in showPupil, so the pictures must come in index order from 0.
        pictures_.append(button);
    }
}

// The index of the checked picture, or -1 when none is checked; callers must test for that before
// they pass it to the diary.
int FormClasse::chosenPicture() const
{
    for (int i = 0; i < pictures_.size(); ++i)
        if (pictures_[i]->isChecked()) return i;
    return -1;
}

// Runs after each refill as well as at a change of scale, since new items come without an icon.
// The pixmap is made for the screen's pixel ratio, to stay sharp on dense screens.
void FormClasse::fitLists()
{
    // The pictures in the lists stand as tall as two lines of their type.
    const int side = QFontMetrics(pupilList_->font()).height() * 2;
    pupilList_->setIconSize(QSize(side, side));
    for (int i = 0; i < pupilList_->count(); ++i) {
        QListWidgetItem* item = pupilList_->item(i);
        if (const PupilPicture* picture = pupilPicture(item->data(kPictureRole).toInt()))
            item->setIcon(QIcon(pupilPicturePixmap(*picture, side, devicePixelRatioF())));
    }
}

// Reads the classes again and selects the one with the id given, or the first when that id is not
// among them.
void FormClasse::showClasses(qint64 choose)
{
    const QList<diary::ClassInfo> classes = diary_.classes();
    {
        // Blocked only while the list is refilled. The block ends with these braces, because
        // setCurrentRow below must emit its signal to load the pupils.
        const QSignalBlocker quiet(classes_);
        classes_->clear();
        for (const diary::ClassInfo& info : classes) {
            auto* item = new QListWidgetItem(info.name, classes_);
            item->setData(Qt::UserRole, info.id);
        }
    }
    // Today's class, or none.
    const qint64 today = todaysClass(page().app());
    today_->clear();
    // Written as qint64 so that its data has the same type as the ids of the classes.
    today_->addItem(tr("nessuna"), qint64(0));
    for (const diary::ClassInfo& info : classes) today_->addItem(info.name, info.id);
    // findData gives -1 when today's class is no longer in the diary; max turns that into 0, the
    // entry "nessuna". The setting itself is left as it is.
    today_->setCurrentIndex(std::max(0, today_->findData(today)));

    int row = classes.isEmpty() ? -1 : 0;
    for (int i = 0; i < classes.size(); ++i)
        if (classes[i].id == choose) row = i;
    classId_ = 0;
    classes_->setCurrentRow(row);
    // With no classes the row stays at -1 and no signal comes, so the pupils' side is emptied by
    // hand.
    if (row < 0) chooseClass(-1);
}

// A change of class drops the chosen pupil: 0 matches nobody in the new list.
void FormClasse::chooseClass(int row)
{
    QListWidgetItem* item = row >= 0 ? classes_->item(row) : nullptr;
    classId_ = item ? item->data(Qt::UserRole).toLongLong() : 0;
    showPupils(0);
}

// Reads the pupils of classId_ again and selects the one with the id given; an id not found leaves
// nobody chosen. The callers pass 0 to clear the choice, or pupilId_ to keep it after a change.
void FormClasse::showPupils(qint64 choose)
{
    pupils_ = classId_ > 0 ? diary_.pupils(classId_) : QList<diary::Pupil>();
    int row = -1;
    {
        // Covers setCurrentRow too, so choosePupil does not run from here; pupilId_ and the right
        // column are set once, below, when the list is complete.
        const QSignalBlocker quiet(pupilList_);
        pupilList_->clear();
        for (int i = 0; i < pupils_.size(); ++i) {
            const diary::Pupil& pupil = pupils_[i];
            auto* item = new QListWidgetItem(pupil.name, pupilList_);
            item->setData(Qt::UserRole, pupil.id);
            item->setData(kPictureRole, pupil.picture);
            if (const PupilPicture* picture = pupilPicture(pupil.picture)) item->setToolTip(pupilPictureName(*picture));
            if (pupil.id == choose) row = i;
        }
        pupilList_->setCurrentRow(row);
    }
    fitLists();
    pupilId_ = row >= 0 ? choose : 0;
    showPupil();
}

// pupils_ and the list share one order, so the row serves as an index. Row -1, for no selection,
// gives 0.
void FormClasse::choosePupil(int row)
{
    pupilId_ = row >= 0 && row < pupils_.size() ? pupils_[row].id : 0;
    showPupil();
}

// Fills the right column from pupilId_, replacing a name typed or a picture checked but not yet
// stored.
void FormClasse::showPupil()
{
    const auto chosen = std::find_if(pupils_.cbegin(), pupils_.cend(),
                                     [this](const diary::Pupil& pupil) { return pupil.id == pupilId_; });
    const bool any = chosen != pupils_.cend();
    pupilName_->setText(any ? chosen->name : QString());
    markTakenPictures();
    // any is tested first, so chosen is not read when it stands at the end of the list.
    for (int i = 0; i < pictures_.size(); ++i) pictures_[i]->setChecked(any && i == chosen->picture);
    for (QWidget* control : forChosenPupil_) control->setEnabled(any);
}

// Switches off the pictures held by other pupils of the class, and all of them when no class is
// chosen. The chosen pupil is left out of the search, so their own picture stays enabled.
void FormClasse::markTakenPictures()
{
    for (int index = 0; index < pictures_.size(); ++index) {
        QAbstractButton* button = pictures_[index];
        const PupilPicture* picture = pupilPicture(index);
        const QString name = picture ? pupilPictureName(*picture) : QString();
        const auto holder = std::find_if(pupils_.cbegin(), pupils_.cend(), [&](const diary::Pupil& pupil) {
            return pupil.picture == index && pupil.id != pupilId_;
        });
        const bool taken = holder != pupils_.cend();
        button->setEnabled(!taken && classId_ > 0);
        // The two texts go to arg together and are put in at one pass, so a "%2" inside a name
        // would stay as typed.
        const QString spoken =
            taken ? tr("figura %1, \u00e8 gi\u00e0 di %2").arg(name, holder->name) : tr("figura %1").arg(name);
        nameControl(button, spoken);
        button->setToolTip(spoken);
    }
}

// True only for Done. Callers go on only then, so after a refusal the fields keep what was typed
// and the teacher can correct it.
bool FormClasse::said(diary::Change change)
{
    if (change == diary::Change::Done) return true;
    page().app().platform.dialogs.inform(this, windowTitle(), refusal(change));
    return false;
}

void FormClasse::NuovaClasse()
{
    const diary::Added<qint64> added = diary_.addClass(className_->text());
    if (!said(added.change)) return;
    className_->clear();
    // The first class is today's class straight away.
    if (todaysClass(page().app()) == 0) storeTodaysClass(page().app(), this, added.id);
    // Comes after the setting is stored, so the box of today's class already shows the new class
    // when it is the first one.
    showClasses(added.id);
}

// Writes nothing to the diary: it clears the selection, the name and the checked picture, ready
// for Aggiungi.
void FormClasse::NuovoAlunno()
{
    pupilId_ = 0;
    {
        // Keeps choosePupil from running; showPupil is called once below instead.
        const QSignalBlocker quiet(pupilList_);
        pupilList_->setCurrentRow(-1);
        pupilList_->clearSelection();
    }
    showPupil();
    pupilName_->setFocus();
}

// Checks class, name and picture in that order, so the teacher is told of one missing thing at a
// time and the diary is asked only when all three are there.
void FormClasse::Aggiungi()
{
    App& app = page().app();
    if (classId_ <= 0) {
        app.platform.dialogs.inform(this, windowTitle(), tr("Prima crea una classe, poi aggiungi i suoi alunni."));
        return;
    }
    // Tests the name as tidyName leaves it, and borrows the diary's own refusal for an empty one.
    if (diary::Diary::tidyName(pupilName_->text()).isEmpty()) {
        said(diary::Change::EmptyName);
        return;
    }
    if (pupilId_ > 0) {
        // A pupil chosen from the list shows their own picture: the new pupil, with the name typed,
        // picks one of the free ones.
        const QString typed = pupilName_->text();
        // Clears the name field through showPupil, which is why the text is saved before and put
        // back after. No picture is checked any more, so this press ends at the request below for
        // a free one, and the next press can add the pupil.
        NuovoAlunno();
        pupilName_->setText(typed);
    }
    if (chosenPicture() < 0) {
        app.platform.dialogs.inform(
            this, windowTitle(),
            tr("Scegli per %1 una delle figure libere.").arg(diary::Diary::tidyName(pupilName_->text())));
        return;
    }
    const diary::Added<qint64> added = diary_.addPupil(classId_, pupilName_->text(), chosenPicture());
    if (!said(added.change)) return;
    pupilId_ = 0;
    // Clears the form and marks the new pupil's picture as taken; with the focus back on the name,
    // the next pupil can be typed at once.
    showPupils(0);
    pupilName_->setFocus();
}

void FormClasse::Rinomina()
{
    // The same id is passed on, so the pupil stays chosen in the refreshed list.
    if (pupilId_ > 0 && said(diary_.renamePupil(pupilId_, pupilName_->text()))) showPupils(pupilId_);
}

void FormClasse::CambiaFigura()
{
    if (pupilId_ <= 0) return;
    if (chosenPicture() < 0) {
        page().app().platform.dialogs.inform(this, windowTitle(), tr("Scegli una delle figure libere."));
        return;
    }
    if (said(diary_.setPicture(pupilId_, chosenPicture()))) showPupils(pupilId_);
}

// Asks before removing, since the pupil's answers go as well; a no leaves everything as it was.
void FormClasse::Rimuovi()
{
    const auto chosen = std::find_if(pupils_.cbegin(), pupils_.cend(),
                                     [this](const diary::Pupil& pupil) { return pupil.id == pupilId_; });
    // Without a chosen pupil there is nothing to remove. chosen points into pupils_, which
    // showPupils replaces, so it must not be used after the list is read again.
    if (chosen == pupils_.cend()) return;
    const QString className = classes_->currentItem() ? classes_->currentItem()->text() : QString();
    if (!page().app().platform.dialogs.askYesNo(
            this, windowTitle(),
            tr("Vuoi togliere %1 dalla classe %2?\nSi cancellano anche tutte le sue risposte nel diario, e non si "
               "possono riavere.")
                .arg(chosen->name, className)))
        return;
    if (said(diary_.removePupil(pupilId_))) showPupils(0);
}

void FormClasse::todaysClassChosen(int index)
{
    // The entry "nessuna" carries 0, which storeTodaysClass takes as the order to remove the
    // setting.
    storeTodaysClass(page().app(), this, today_->itemData(index).toLongLong());
}

}   // namespace zelmora
