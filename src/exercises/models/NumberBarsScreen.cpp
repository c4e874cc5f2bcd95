// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/models/NumberBarsScreen.h"

#include "exercises/SpokenLanguage.h"

#include "base/App.h"
#include "exercises/FactKeyLogic.h"
#include "exercises/models/Bar.h"
#include "numbers/NumberText.h"
#include "ui/AccessibleNames.h"
#include "ui/Button.h"
#include "ui/Shapes.h"

#include <QLabel>

namespace zelmora::models {

// Shows a number-bar exercise in one of three designs and judges the number button clicked. The
// constructor creates the bars, help squares and buttons once; each new exercise then only moves,
// recaptions, shows or hides them. NuovoEsercizio fills exercise_ first, because the layout, the
// spoken question, the fact key, the help and the judging all read from it. Bars and squares share
// one grid in twips, so a square lands exactly under its unit.
const NumberBarsDesign kForm15{{1, 1}, {3915, 4650}, QRect(1200, 2520, 5175, 375), false};
// Kinds {2, 2} mean two choices starting from 2, so this design asks for either part and never for
// the whole.
const NumberBarsDesign kFormBarreSott20{{2, 2}, {4035, 4770}, QRect(1080, 2280, 4335, 375), true};
// Kinds {3, 1} cover all three questions.
const NumberBarsDesign kForm17{{3, 1}, {3915, 4650}, QRect(1680, 1080, 5175, 615), true};

namespace {

const QSize kDesignSize(9600, 6600);

// Every bar and square stands on one grid of 400 twips per unit, starting at left 400.
constexpr int kUnit = 400;
// The longest whole, 20 units, ends at 400 + 20 * 400 = 8400, inside the design width of 9600.
constexpr int kGridLeft = 400;
constexpr int kPartsTop = 1600;   // n1 and n2
constexpr int kWholeTop = 2000;   // n3
constexpr int kBarHeight = 330;
constexpr int kPartSquaresTop = 2800;    // aiuto1 and aiuto2
constexpr int kWholeSquaresTop = 3200;   // aiuto3

const FontSpec kBarFont{QStringLiteral("Arial"), 12, true};
const FontSpec kButtonFont{QStringLiteral("Arial"), 20.25, true};
const FontSpec kLargeFont{QStringLiteral("Arial"), 14.25, true};

// A control name and its colour.
struct NamedColour {
    const char* name;
    QColor color;
};
// The order is first part, second part, whole. squares_, and the parts and starts arrays in Aiuto,
// use the same index, so a row moved here must move there too.
const std::array<NamedColour, 3> kSquareArrays{{
    {"aiuto1", QColor(255, 255, 128)},
    {"aiuto2", QColor(0, 255, 0)},
    {"aiuto3", QColor(255, 0, 0)},
}};

const std::array<NamedColour, 3> kBars{{
    {"n1", QColor(255, 255, 0)},
    {"n2", QColor(0, 255, 0)},
    {"n3", QColor(255, 0, 0)},
}};

// The bars have no row here because their accessible names change with the exercise; showExercise
// sets them.
constexpr AccessibleRow kBarsNames[] = {
    {"Bottone(*)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "numero %1"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "risponde con questo numero")},
    {"Command3D1", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "aiuto"),
     QT_TRANSLATE_NOOP("zelmora::AccessibleNames",
                       "mette un quadratino sotto ogni unit\u00e0 delle barre; costa una risposta esatta")},
    {"aiuto1(*)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "quadratino giallo"), ""},
    {"aiuto2(*)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "quadratino verde"), ""},
    {"aiuto3(*)", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "quadratino rosso"), ""},
    {"Label3", "", QT_TRANSLATE_NOOP("zelmora::AccessibleNames", "l'operazione risolta")},
};
// How the bars are named to a screen reader, in the order of kBars.
const char* const kBarWords[] = {QT_TRANSLATE_NOOP("zelmora::models::NumberBarsScreen", "barra gialla: %1"),
                                 QT_TRANSLATE_NOOP("zelmora::models::NumberBarsScreen", "barra verde: %1"),
                                 QT_TRANSLATE_NOOP("zelmora::models::NumberBarsScreen", "barra rossa: %1")};

// On the 400 grid a side of 405 overlaps the next square by 5 twips, while a side of 400 just
// meets it.
int squareSide(int array, int index)
{
    // The middle squares of the first part were drawn a little smaller.
    return (array == 0 && index >= 4 && index <= 17) ? 400 : 405;
}

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

}   // namespace

// design is kept by reference, so it must outlive the screen, as the namespace-level designs above
// do.
NumberBarsScreen::NumberBarsScreen(App& app, const ScreenRow& row, const NumberBarsDesign& design)
    : ExerciseScreen(app, row, kDesignSize),
      design_(design)
{
    addMenuAzzera();
    addInfoAndExit();
    buildCounters();
    buildBars();
    buildHelpSquares();
    buildNumberButtons();

    Button* aiuto = addButton(QStringLiteral("Command3D1"), tr("Aiuto"), QRect(7980, 240, 1380, 855), kLargeFont);
    aiuto->setPicture(QStringLiteral(":/pictures/lampada.svg"));
    connect(aiuto, &QPushButton::clicked, this, [this] { Aiuto(); });

    label3_ = addLabel(QStringLiteral("Label3"), QString(), design.label3, kLargeFont);
    label3_->hide();

    buildAvanti(QPoint(7140, 5580));
    // Runs last, when the controls that the table names have been created.
    nameControls(*this, kBarsNames);
}

void NumberBarsScreen::buildBars()
{
    const int tops[] = {kPartsTop, kPartsTop, kWholeTop};
    for (std::size_t i = 0; i < kBars.size(); ++i) {
        // One unit wide is only a starting size; showExercise gives each bar its real length.
        bars_[i] = addControl(new Bar(kBars[i].color), QString::fromLatin1(kBars[i].name),
                              QRect(kGridLeft, tops[i], kUnit, kBarHeight));
        twips().setFont(bars_[i], kBarFont);
    }
}

void NumberBarsScreen::buildHelpSquares()
{
    for (int a = 0; a < 3; ++a) {
        const int top = a == 2 ? kWholeSquaresTop : kPartSquaresTop;
        // The largest whole is 20, so Aiuto reaches index 19 at most and the square at index 20
        // stays hidden.
        for (int i = 0; i < kSquares; ++i) {
            const int side = squareSide(a, i);
            Shape* square = addControl(new Shape(Shape::Kind::Rectangle, kSquareArrays[a].color),
                                       indexed(QString::fromLatin1(kSquareArrays[a].name), i),
                                       QRect(kGridLeft + kUnit * i, top, side, side));
            square->hide();
            squares_[a][i] = square;
        }
    }
}

void NumberBarsScreen::buildNumberButtons()
{
    for (int k = 0; k < kButtons; ++k) {
        // Button 0 sits apart at 105. Buttons 1 to 10 run from 840 to 8400, and 11 to 20 repeat
        // those positions in the second row, so 13 stands under 3 at 2520.
        const int left = k == 0 ? 105 : 840 * (k <= 10 ? k : k - 10);
        const int top = design_.buttonRowTop[k <= 10 ? 0 : 1];
        buttons_[k] = addButton(indexed(QStringLiteral("Bottone"), k), QString::number(k), QRect(left, top, 645, 645),
                                kButtonFont);
        connect(buttons_[k], &QPushButton::clicked, this, [this, k] { Bottone(k); });
    }
}

void NumberBarsScreen::moveTo(QWidget* control, int left, int top)
{
    // The size comes from the design rectangle, so a square keeps its own side of 400 or 405 when
    // moved.
    const QRect design = twips().designRect(control);
    twips().place(control, QRect(QPoint(left, top), design.size()));
}

// --- the steps -----------------------------------------------------------------------------------

void NumberBarsScreen::NuovoEsercizio()
{
    newBackground();
    // Clears the whole grid, since the previous exercise may have shown more squares than the new
    // one needs.
    for (auto& array : squares_)
        for (Shape* square : array) square->hide();
    exercise_ = drawBarExercise(app().platform.random, design_.kinds, percorso());
    // Every bar, and so every answer, is within the class's range: so are the keys offered.
    offerNumbersUpTo(buttons_, percorso().limite);
    showExercise();
    // Only the text changes here; mostraSoluzione shows the label and setAnswerEnabled(true) hides
    // it.
    if (design_.solvedLineAtNewExercise) label3_->setText(text(exercise_.solvedLine));
}

void NumberBarsScreen::showExercise()
{
    // For 12 split into 5 and 7, yellow runs from 400 to 2400, green from 2400 to 5200, and red
    // from 400 to 5200, so both rows end together.
    const int first = kUnit * exercise_.primaParte;
    twips().place(bars_[0], kGridLeft, kPartsTop, first, kBarHeight);
    twips().place(bars_[1], kGridLeft + first, kPartsTop, kUnit * exercise_.secondaParte, kBarHeight);
    twips().place(bars_[2], kGridLeft, kWholeTop, kUnit * exercise_.totale, kBarHeight);
    // A first part of 0 has no length: its bar, "?" included, is not seen.
    bars_[0]->setVisible(exercise_.primaParte > 0);
    bars_[0]->setText(text(exercise_.n1));
    bars_[1]->setText(text(exercise_.n2));
    bars_[2]->setText(text(exercise_.n3));
    // A bar reads as its colour and its number; "?" is the one to find.
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        // Reads the caption back from the bar, so this loop must follow the setText calls above.
        const QString caption = bars_[i]->text() == QLatin1String("?") ? tr("da trovare") : bars_[i]->text();
        bars_[i]->setAccessibleName(tr(kBarWords[i]).arg(caption));
    }
}

void NumberBarsScreen::Azzera()
{
    ExerciseScreen::Azzera();
    nuovaDomanda();
}

QString NumberBarsScreen::spokenQuestion() const
{
    // The result is passed on for speaking only once the solution is on screen.
    return QString::fromStdString(spokenBars(exercise_, solutionOnScreen(), spokenPhrases(app().state.lingua)));
}

std::string NumberBarsScreen::factKey() const
{
    // The bars of 5 and 7 asked for their whole are 5 + 7; a part asked is the whole less the other.
    switch (exercise_.kind) {
    case BarKind::FindWhole: return fact::addition(exercise_.primaParte, exercise_.secondaParte);
    case BarKind::FindSecondPart: return fact::subtraction(exercise_.totale, exercise_.primaParte);
    case BarKind::FindFirstPart: return fact::subtraction(exercise_.totale, exercise_.secondaParte);
    }
    // Each BarKind returns above, so this is reached only by a value outside the enum.
    return {};
}

void NumberBarsScreen::Bottone(int index)
{
    // Stored before judging, so that givenAnswer() already reports this click.
    cliccato_ = index;
    judge(index == exercise_.risultato);
}

QString NumberBarsScreen::shownQuestion() const
{
    // The bars as their captions read, the yellow and the green end to end over the red.
    return tr("barre: %1 + %2 = %3").arg(text(exercise_.n1), text(exercise_.n2), text(exercise_.n3));
}

void NumberBarsScreen::Aiuto()
{
    // A reference, so the decrement below changes the stored counter itself and not a copy.
    qint16& esatti = contaEsatti();
    // With no right answers left the count stays at 0 and the help is still given.
    if (esatti > 0) {
        --esatti;
        etichettaEsatti_->setText(QString::fromStdString(numbers::Str(esatti)));
    }
    const int parts[] = {exercise_.primaParte, exercise_.secondaParte, exercise_.totale};
    // The second row of squares starts where the first part ends. For 5 and 7 that is 400 + 5 *
    // 400 = 2400, and 5 + 7 + 12 = 24 squares appear; a first part of 0 shows none of its own.
    const int starts[] = {kGridLeft, kGridLeft + kUnit * exercise_.primaParte, kGridLeft};
    for (int a = 0; a < 3; ++a)
        for (int i = 0; i < parts[a]; ++i) {
            moveTo(squares_[a][i], starts[a] + kUnit * i, a == 2 ? kWholeSquaresTop : kPartSquaresTop);
            squares_[a][i]->show();
        }
}

void NumberBarsScreen::setAnswerEnabled(bool enabled)
{
    for (Button* button : buttons_) button->setEnabled(enabled);
    // Reopening the answers hides the solved line, which would otherwise give the result away.
    if (enabled) label3_->hide();
}

void NumberBarsScreen::mostraSoluzione()
{
    // Designs that set the text in NuovoEsercizio skip this step and only need the label shown.
    if (!design_.solvedLineAtNewExercise) label3_->setText(text(exercise_.solvedLine));
    label3_->show();
}

}   // namespace zelmora::models
