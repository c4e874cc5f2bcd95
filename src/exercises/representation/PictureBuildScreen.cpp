// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/representation/PictureBuildScreen.h"

#include "exercises/SpokenLanguage.h"

#include "base/App.h"
#include "drawings/AbacusDrawing.h"
#include "drawings/TensUnitsDrawing.h"
#include "exercises/FactKeyLogic.h"
#include "numbers/NumberLanguage.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"
#include "ui/Contrast.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace zelmora {

namespace {

// Shows a number in words and lets the pupil build it as a picture, either bars and squares or
// beads on an abacus. NuovoEsercizio empties the drawing, draws app().state.Numero and writes its
// words; the controls then change the drawing's tens and units, and Conferma judges
// picture().value() against Numero. Changes to the drawing are followed by pictureChanged, which
// puts the number built so far into the buttons' accessible descriptions. The layout selects how
// to build: by clicks on separate buttons, or by presses and keys that eventFilter catches on the
// abacus's own buttons.
const FontSpec kButtonFont{QStringLiteral("Arial"), 14.25, true};
constexpr int kTakeOffGap = 90;   // twips between a rod's button and its "togli"

constexpr AccessibleRow kBuildNames[] = {
    {"BottoneRicomincia", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "ricomincia"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "toglie tutto il disegno")},
    {"Bot_ricomincia", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "ricomincia"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "toglie tutte le palline dall'abaco")},
    {"BottoneConferma", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "conferma"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "controlla il numero che hai formato")},
    {"BottoneUnita", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "aggiungi un'unit\u00e0"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "mette un quadratino blu")},
    {"BottoneDecine", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "aggiungi una decina"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "mette un lungo rosso")},
    {"Bot_da", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "metti una pallina nelle decine"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "freccia su mette una pallina, freccia gi\u00f9 la toglie")},
    {"Bot_u", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "metti una pallina nelle unit\u00e0"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "freccia su mette una pallina, freccia gi\u00f9 la toglie")},
    {"Bot_da_togli", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "togli una pallina dalle decine"), ""},
    {"Bot_u_togli", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "togli una pallina dalle unit\u00e0"), ""},
    {"EtichettaNumero", "", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "il numero da formare")},
};

// A building button painted in the colour of what it adds.
void paintFace(Button* button, const QColor& face, bool contrast)
{
    // Starts from the button's present palette, so the colour roles not set here are kept.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    // White as designed; in high contrast whichever of black and white reads better on the face.
    palette.setColor(QPalette::ButtonText, contrast ? readableTextOn(face) : QColor(Qt::white));
    button->setPalette(palette);
}

}   // namespace

PictureBuildScreen::PictureBuildScreen(App& app, const ScreenRow& row, const BuildScreenLayout& layout)
    : PictureScreen(app, row, layout.screen),
      range_(layout.range)
{
    question_ = representation::addFixedLabel(*this, QStringLiteral("EtichettaNumero"), layout.question);
    if (layout.hint) {
        // On a whiteboard there is no right button: the "togli" buttons take its place.
        const bool whiteboard = app.state.Lavagna && layout.whiteboardHint;
        representation::addFixedLabel(*this, QStringLiteral("Label3"),
                                      whiteboard ? *layout.whiteboardHint : *layout.hint);
    }

    Button* ricomincia =
        addButton(QString::fromLatin1(layout.ricominciaName), tr("Ricomincia"), layout.ricomincia, kButtonFont);
    ricomincia->setPicture(QStringLiteral(":/pictures/cestino.svg"));
    connect(ricomincia, &QPushButton::clicked, this, [this] { Ricomincia(); });
    conferma_ = addButton(QStringLiteral("BottoneConferma"), tr("Conferma"), layout.conferma, kButtonFont);
    conferma_->setPicture(QStringLiteral(":/pictures/spunta.svg"));
    connect(conferma_, &QPushButton::clicked, this, [this] { Conferma(); });

    // Both rectangles are needed for building by clicks; a layout that lacks either one goes to
    // the abacus presses.
    if (layout.unita && layout.decine)
        buildWithClicks(*layout.unita, *layout.decine);
    else
        buildWithPresses();
    nameControls(*this, kBuildNames);
    // Runs after nameControls, so the description stored with each button is its own text, before
    // pictureChanged puts the built number in front of it. The list covers both ways of building,
    // and findChild gives null for the buttons this screen doesn't have.
    for (const char* name : {"BottoneUnita", "BottoneDecine", "Bot_da", "Bot_u", "Bot_da_togli", "Bot_u_togli"})
        if (auto* button = findChild<Button*>(QString::fromLatin1(name)))
            building_.append({button, button->accessibleDescription()});
    building_.append({conferma_, conferma_->accessibleDescription()});
}

void PictureBuildScreen::buildWithClicks(const QRect& unita, const QRect& decine)
{
    Button* addUnit = addButton(QStringLiteral("BottoneUnita"), tr("Unit\u00e0"), unita, kButtonFont);
    paintFace(addUnit, QColor(0, 0, 255), app().state.contrastColours());
    connect(addUnit, &QPushButton::clicked, this, [this] {
        picture().units().add();
        pictureChanged();
    });
    Button* addTen = addButton(QStringLiteral("BottoneDecine"), tr("Decine"), decine, kButtonFont);
    paintFace(addTen, QColor(255, 0, 0), app().state.contrastColours());
    connect(addTen, &QPushButton::clicked, this, [this] {
        picture().tens().add();
        pictureChanged();
    });
}

void PictureBuildScreen::buildWithPresses()
{
    // For a drawing of another kind the cast gives null and no press handling is set up.
    auto* abacus = dynamic_cast<AbacusDrawing*>(&picture());
    if (!abacus) return;
    pressTens_ = abacus->tensButton();
    pressUnits_ = abacus->unitsButton();
    // A filter sees an event before the button does, so a bead can move on the press itself
    // instead of waiting for clicked, which comes with the release.
    for (Button* button : {pressTens_, pressUnits_})
        if (button) button->installEventFilter(this);
    // buildTakeOffButtons uses both pointers without testing them, so both are checked here.
    if (app().state.Lavagna && pressTens_ && pressUnits_) buildTakeOffButtons();
}

void PictureBuildScreen::buildTakeOffButtons()
{
    // Under each rod's button, one that takes a bead off, as the right button does; the page grows
    // by a row to hold them.
    const QSize design = twips().designSize();
    // Works in design twips. QRect::bottom() is top + height - 1, hence the + 1: a button at 5760
    // with height 735 ends at 6494, and the one under it starts at 6494 + 1 + 90 = 6585.
    const auto under = [this](Button* rod) {
        const QRect above = twips().designRect(rod);
        return QRect(above.left(), above.bottom() + 1 + kTakeOffGap, above.width(), above.height());
    };
    const QRect tens = under(pressTens_);
    // With that example the page needs 6585 + 735 + 90 = 7410 twips; a page already taller keeps
    // its height. Just the tens button is measured, which relies on both rods' buttons standing in
    // one row.
    twips().setDesignSize(QSize(design.width(), std::max(design.height(), tens.bottom() + 1 + kTakeOffGap)));
    Button* takeTen = addButton(QStringLiteral("Bot_da_togli"), tr("togli"), tens, kButtonFont);
    connect(takeTen, &QPushButton::clicked, this, [this] {
        picture().tens().takeOff();
        pictureChanged();
    });
    Button* takeUnit = addButton(QStringLiteral("Bot_u_togli"), tr("togli"), under(pressUnits_), kButtonFont);
    connect(takeUnit, &QPushButton::clicked, this, [this] {
        picture().units().takeOff();
        pictureChanged();
    });
}

// The text is composed each time from the stored description, not from the button's present one,
// which would grow with every change. A button with no text of its own gets the sentence alone.
void PictureBuildScreen::pictureChanged()
{
    const QString seen = tr("hai formato: %1").arg(picture().description());
    for (const auto& [button, own] : building_)
        announceDescription(button, own.isEmpty() ? seen : seen + QStringLiteral(". ") + own);
}

// Returns true for the keys it handles even on release or when no bead moved. Otherwise the button
// would get part of the key stroke too and treat Space as a click.
bool PictureBuildScreen::rodKey(ShapeArray& rod, QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Plus:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A bead moves on the press and not again on the release. A held key repeats its press
        // event, so it goes on adding until add() returns false, and then nothing more is
        // announced.
        if (event->type() == QEvent::KeyPress && rod.add()) pictureChanged();
        return true;
    case Qt::Key_Down:
    case Qt::Key_Minus:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (event->type() == QEvent::KeyPress && rod.takeOff()) pictureChanged();
        return true;
    default: return false;
    }
}

bool PictureBuildScreen::eventFilter(QObject* watched, QEvent* event)
{
    // From the keyboard a rod's button works bead by bead too; left and right go from rod to rod.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // pressTens_ and pressUnits_ are null on a screen without an abacus, so watched is tested
    // first: a null watched would compare equal to them.
    if (key && watched && (watched == pressTens_ || watched == pressUnits_)) {
        ShapeArray& rod = watched == pressTens_ ? picture().tens() : picture().units();
        if (rodKey(rod, static_cast<QKeyEvent*>(event))) return true;
    }
    // A bead moves as soon as the mouse button goes down; a click from the keyboard does nothing.
    // The second press of a quick double click arrives as a double-click event: it moves a bead too.
    const bool down = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (down && watched && (watched == pressTens_ || watched == pressUnits_)) {
        ShapeArray& rod = watched == pressTens_ ? picture().tens() : picture().units();
        // The left button adds a bead; any other button takes one off.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            rod.add();
        else
            rod.takeOff();
        pictureChanged();
    }
    // Mouse presses go on to the base class's filter after the bead has moved, unlike the handled
    // keys, which have returned above.
    return PictureScreen::eventFilter(watched, event);
}

void PictureBuildScreen::NuovoEsercizio()
{
    newBackground();
    picture().clear();
    // This is the number asked for. Conferma, rightAnswer, spokenQuestion and factKey read it
    // later, so it must not change while the question stands.
    app().state.Numero =
        static_cast<qint16>(representation::drawNumero(app().platform.random, range_, percorso().limite));
    question_->setText(QString::fromStdString(
        numbers::numberInWords(app().state.Numero, numbers::numberLanguage(app().state.lingua))));
    // Until this call the buttons' descriptions still tell of the previous question's drawing.
    pictureChanged();
}

QString PictureBuildScreen::spokenQuestion() const
{
    return QString::fromStdString(numbers::spokenNumberExercise(app().state.Numero, numbers::NumberForm::Words,
                                                                pictureForm(), solutionOnScreen(),
                                                                spokenPhrases(app().state.lingua)));
}

std::string PictureBuildScreen::factKey() const
{
    return fact::representation(numbers::NumberForm::Words, pictureForm(), app().state.Numero);
}

void PictureBuildScreen::Ricomincia()
{
    // Numero and the words stay and judge isn't called, so this is another try at the same number.
    picture().clear();
    pictureChanged();
}

void PictureBuildScreen::Conferma()
{
    // Compares the two numbers, so the order in which tens and units were added plays no part.
    judge(picture().value() == app().state.Numero);
}

QString PictureBuildScreen::shownQuestion() const
{
    return question_->text();
}

QString PictureBuildScreen::givenAnswer() const
{
    // Goes through drawingOf just as rightAnswer does, so the given and the right number are
    // described in the same form.
    return drawingOf(picture().value());
}

QString PictureBuildScreen::rightAnswer() const
{
    return drawingOf(app().state.Numero);
}

// Switches conferma_ alone; the building buttons and "Ricomincia" are left as they are.
void PictureBuildScreen::setAnswerEnabled(bool enabled)
{
    conferma_->setEnabled(enabled);
}

// --- the two screens ------------------------------------------------------------------------------

namespace {

TensUnitsGeometry form1Drawing()
{
    TensUnitsGeometry geometry;
    // Two bars for the tens and 5 + 4 = 9 squares for the units, enough for numbers up to 29. The
    // list order is the filling order, so the sixth unit lands at the top of the right column.
    geometry.bars = {QRect(105, 2625, 4845, 540), QRect(105, 3255, 4845, 540)};
    // Two columns of squares, filled from the top down, the left one first.
    for (int top : {2625, 3255, 3885, 4515, 5145}) geometry.squares.append(QRect(5145, top, 540, 540));
    for (int top : {2625, 3255, 3885, 4515}) geometry.squares.append(QRect(5775, top, 540, 540));
    return geometry;
}

AbacusGeometry form4Abacus()
{
    AbacusGeometry geometry;
    geometry.tensRod = QLine(3100, 1260, 3100, 5700);
    geometry.unitsRod = QLine(4850, 1200, 4850, 5640);
    geometry.tensBeads = columnUpwards(2835, 5250, QSize(540, 435), 2, 420);
    geometry.unitsBeads = columnUpwards(4620, 5250, QSize(435, 435), 9, 420);
    // Both buttons have the same top and height, which buildTakeOffButtons relies on when it
    // measures the tens one alone.
    geometry.tensButton = QRect(2640, 5760, 975, 735);
    geometry.unitsButton = QRect(4320, 5760, 975, 735);
    return geometry;
}

}   // namespace

// Gives rectangles for both "Unità" and "Decine", so the constructor builds with clicks. It has no
// hint, so no Label3 is made. The lambda makes a new drawing for the page it is given, so screens
// don't share one.
const BuildScreenLayout kForm1Layout{
    {kTensUnitsCounters, QRect(7200, 5040, 1900, 735),
     [](Page& page) { return std::make_unique<TensUnitsDrawing>(page, form1Drawing()); }, &kTensUnitsSheets},
    representation::kBuildDrawingRange,
    {QT_TRANSLATE_NOOP("zelmora::representation", "Forma il numero"),
     QRect(210, 1470, 4935, 375),
     {QStringLiteral("Arial"), 15.75, true}},
    std::nullopt,
    "BottoneRicomincia",
    QRect(7245, 1500, 1905, 750),
    QRect(7245, 2445, 1905, 750),
    QRect(7245, 3360, 1905, 750),
    QRect(7245, 4200, 1905, 750),
};

// Leaves both building rectangles empty, so the constructor turns to the abacus's own buttons. The
// last label replaces the hint when Lavagna is set, as it speaks of "togli" instead of the right
// click. It reaches down to 4320 + 3000 = 7320, level with the lower edge of the "togli" buttons
// at 6585 + 735.
const BuildScreenLayout kForm4Layout{
    {{{7260, 1560}, {8160, 1440}, {7260, 2280}, {8160, 2160}, {7875, 390}},
     QRect(7200, 5520, 1900, 975),
     [](Page& page) { return std::make_unique<AbacusDrawing>(page, form4Abacus()); },
     &kAbacusSheets},
    representation::kBuildAbacusRange,
    {QT_TRANSLATE_NOOP("zelmora::representation", "Forma il numero"), QRect(240, 240, 6135, 615),
     representation::sansSerif(18)},
    representation::LabelSpec{QT_TRANSLATE_NOOP("zelmora::representation",
                                                "Click sinistro per inserire le palline, click destro per toglierle."),
                              QRect(120, 5520, 2175, 615), representation::sansSerif(8.25)},
    "Bot_ricomincia",
    QRect(7245, 3210, 1905, 990),
    QRect(7245, 4320, 1905, 990),
    std::nullopt,
    std::nullopt,
    // The whole height left of the abacus, down to the "togli" buttons.
    representation::LabelSpec{
        QT_TRANSLATE_NOOP("zelmora::representation",
                          "Tocca sotto le aste per inserire le palline, \"togli\" per toglierle."),
        QRect(120, 4320, 2430, 3000), representation::sansSerif(14)},
};

}   // namespace zelmora
