// SPDX-License-Identifier: GPL-3.0-or-later
// The picture worksheet windows formStampa1 to formStampa4: opened from the tens-and-units and
// abacus screens, their eight cells filled by scripted draws, printed through the recording printer
// and laid out at two window sizes.
#include "drawings/PlaceValuePicture.h"
#include "random/SheetRandom.h"
#include "screens/representation_support.h"
#include "ui/SvgPicture.h"
#include "worksheets/PictureSheetWindow.h"
#include "worksheets/generators/PictureSheetNumbers.h"
#include "worksheets/generators/SheetCode.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <algorithm>
#include <array>
#include <set>

using namespace zelmora;
using zelmora::testing::RepresentationTest;

namespace {

// The count comes from the window class, but the rest of the grid is written into the tests: two
// rows of four cells, controls named by cell as in Text1(k), and on formStampa3 and formStampa4
// nine Shape1 and nine Shape2 places to a cell, so place j of cell k has index 9 * k + j. The
// places of cell 5 start at 45. A different number of cells would need those figures changed as
// well.
constexpr int kCells = PictureSheetWindow::kCells;
// Cases named after their window.
std::string windowName(const ::testing::TestParamInfo<const char*>& info)
{
    // Becomes the last part of the test's name, where googletest accepts only letters, digits and
    // underscores; a window name such as formStampa1 fits as it is.
    return info.param;
}

// A test opens its sheet in one of two ways: scriptSeed then openSheet, when the cells are to be
// compared with the generator's output, or openAnySheet, when the check holds whichever numbers
// come out. Both openers give null if the page opened is not a picture sheet, so callers assert on
// the result first. The other helpers read the sheet back through its controls' names or its
// drawings.
class PictureSheetTest : public RepresentationTest {
protected:
    // The one draw a new sheet takes: its seed. The sheet's numbers come from the seed alone, so
    // the oracle is the generator run on a source with the same seed.
    void scriptSeed(std::uint32_t seed)
    {
        // The value waits in the queue until a window draws it, so this comes before the call that
        // opens or activates the sheet. Tests that script a seed finish by checking that
        // random.remaining() is 0, which shows that the seed was taken.
        random.pushDraw(static_cast<int>(seed), static_cast<int>(worksheets::kSeedCount));
    }
    // A sheet for the window, whatever it draws: spread values, the ones left over dropped.
    PictureSheetWindow* openAnySheet(const QString& window)
    {
        // Declared outside the lambda because withAnyDraws runs the opening itself; the page is
        // handed back through the captured reference.
        PictureSheetWindow* sheet = nullptr;
        withAnyDraws([&] { sheet = qobject_cast<PictureSheetWindow*>(open(window)); });
        return sheet;
    }
    PictureSheetWindow* openSheet(const QString& window)
    {
        auto* sheet = qobject_cast<PictureSheetWindow*>(open(window));
        // EXPECT rather than ASSERT: googletest's ASSERT macros return without a value, which does
        // not compile in a function that returns a pointer.
        EXPECT_NE(sheet, nullptr);
        return sheet;
    }

    // Looks only among the descendants of the given page, so a control with the same name
    // elsewhere in the window is not picked up. The type counts as well as the name: a control
    // that exists but is not a T is reported as missing.
    template <class T = QWidget>
    T* on(Page* page, const QString& name)
    {
        T* widget = page->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << "no control named " << name.toStdString() << " on "
                                   << page->objectName().toStdString();
        return widget;
    }
    QString text1(Page* page, int k) { return on<QLineEdit>(page, Page::indexed(QStringLiteral("Text1"), k))->text(); }
    QStringList texts1(Page* page)
    {
        // In cell order, so two lists are equal only if the same texts stand in the same cells.
        QStringList texts;
        for (int k = 0; k < kCells; ++k) texts.append(text1(page, k));
        return texts;
    }
    // Tens and units shown by each drawing.
    std::vector<std::pair<int, int>> drawn(PictureSheetWindow* sheet)
    {
        // Kept as pairs rather than numbers, so that the split is compared too: a 13 must show as
        // {1, 3}, one ten and three units.
        std::vector<std::pair<int, int>> shown;
        for (int k = 0; k < kCells; ++k)
            shown.emplace_back(sheet->drawing(k)->tens().shown(), sheet->drawing(k)->units().shown());
        return shown;
    }
    // The picture part of cell k, whatever the window calls it.
    QWidget* cellPicture(Page* page, int k)
    {
        // The abacus sheet has a Frame1 in each cell and the empty abacus sheet an Image1. Frame1
        // is tried with plain findChild because its absence is normal; on() would record a
        // failure. Only when both are absent does the test fail.
        const QString name = Page::indexed(QStringLiteral("Frame1"), k);
        if (QWidget* frame = page->findChild<QWidget*>(name)) return frame;
        return on(page, Page::indexed(QStringLiteral("Image1"), k));
    }
    // The cells stand in two rows of four: the same tops along a row, the same lefts down a column,
    // left to right and top to bottom without touching.
    void expectTwoRowsOfFour(Page* page)
    {
        // geometry() is measured from the parent widget, so these comparisons mean something only
        // while the pictures and the boxes of the sheet share one parent.
        for (int k = 0; k < kCells; ++k) {
            // Picture and writing box taken together, so the gaps to the neighbours are measured
            // from the whole cell, whichever of the two reaches further.
            const QRect cell = cellPicture(page, k)->geometry().united(
                on(page, Page::indexed(QStringLiteral("Text1"), k))->geometry());
            // The head of the row and the head of the column: for cell 6 they are 6 - 2 = 4 and 6
            // % 4 = 2, so cell 6 must share its top with cell 4 and its left with cell 2.
            const QRect first = cellPicture(page, k - k % 4)->geometry();
            const QRect above = cellPicture(page, k % 4)->geometry();
            EXPECT_EQ(cellPicture(page, k)->geometry().top(), first.top()) << "cell " << k;
            EXPECT_EQ(cellPicture(page, k)->geometry().left(), above.left()) << "cell " << k;
            if (k % 4 > 0) {
                EXPECT_GT(cell.left(), cellPicture(page, k - 1)->geometry().right()) << "cell " << k;
            }
            // The first row has nothing above it. From cell 4 on, k - 4 is the cell directly
            // above, and its writing box is the edge to stay clear of.
            if (k >= 4) {
                const QRect upper = on(page, Page::indexed(QStringLiteral("Text1"), k - 4))->geometry();
                EXPECT_GT(cell.top(), upper.bottom()) << "cell " << k;
            }
        }
    }
};

// --- opening from the exercise screens ---------------------------------------------------------

struct OpeningCase {
    const char* screen;
    // The object name of the menu item, not its caption; it also goes into the test's name.
    const char* item;
    const char* window;
    bool returnDrawsAnew;   // the screen's Activate draws a new exercise and restarts the counts
};

// The parameter interface is added here and not to PictureSheetTest, so the plain TEST_F tests can
// go on using that fixture without a parameter.
class PictureSheetOpeningTest : public PictureSheetTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(PictureSheetOpeningTest, ItemOpensItsWindowAndEsciRunsTheScreensActivate)
{
    const OpeningCase& c = GetParam();
    const QString screen = QString::fromLatin1(c.screen);
    const QString window = QString::fromLatin1(c.window);
    openWith(screen, 5);
    // A count that a fresh exercise would not have. Together with the 5 it tells the two kinds of
    // return apart: 5 and 3 still there when the exercise is kept, 12 and 0 when a new one is
    // drawn.
    app->state.Errati = 3;
    QAction* item = action(QString::fromLatin1(c.item));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());

    triggerOpeningSheet(item);
    ASSERT_EQ(app->nav().stack(), (QStringList{screen, window}));
    Page* sheet = top();
    EXPECT_EQ(sheet->background(), QColor(Qt::white));
    expectTwoRowsOfFour(sheet);
    const QList<QAction*> menu = sheet->menuBar()->actions();
    // Stops the test here on a wrong count, as the loop below uses the menu's size to index two
    // lists of five.
    ASSERT_EQ(menu.size(), 5);
    const QStringList names{"mnustampa", "BottoneAnteprima", "BottoneSalvaPdf", "BottoneStampaSu", "mnuesci"};
    const QStringList captions{"Stampa   ", "Anteprima   ", "Salva PDF\u2026   ", "Stampa su\u2026   ", "Esci"};
    for (int i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i]->objectName(), names[i]);
        EXPECT_EQ(menu[i]->text(), captions[i]);
    }

    // Scripted before leaving, because the screen draws its new exercise while the sheet is being
    // closed. The other screens get no values, as they are expected to draw none.
    if (c.returnDrawsAnew) scriptExercise(screen, 12, 2);
    trigger(QStringLiteral("mnuesci"));
    settle();
    EXPECT_EQ(app->nav().stack(), QStringList{screen});
    EXPECT_EQ(app->state.Numero, c.returnDrawsAnew ? 12 : 5);
    EXPECT_EQ(app->state.Errati, c.returnDrawsAnew ? 0 : 3);
}

// Form1 to Form3 lead to formStampa1 and formStampa4, Form4 to Form6 to formStampa3 and
// formStampa2. In each group only the first screen keeps its exercise on return. Screen and item
// together make the test's name, as in Form1_stampa1, since neither is unique alone.
INSTANTIATE_TEST_SUITE_P(
    SixScreens, PictureSheetOpeningTest,
    ::testing::Values(
        OpeningCase{"Form1", "stampa1", "formStampa1", false}, OpeningCase{"Form1", "stampa2", "formStampa4", false},
        OpeningCase{"Form2", "stampa1", "formStampa1", true}, OpeningCase{"Form2", "stampa2", "formStampa4", true},
        OpeningCase{"Form3", "stampa1", "formStampa1", true}, OpeningCase{"Form3", "stampa2", "formStampa4", true},
        OpeningCase{"Form4", "stampa1", "formStampa3", false}, OpeningCase{"Form4", "stampa2", "formStampa2", false},
        OpeningCase{"Form5", "stampa1", "formStampa3", true}, OpeningCase{"Form5", "stampa2", "formStampa2", true},
        OpeningCase{"Form6", "stampa1", "formStampa3", true}, OpeningCase{"Form6", "stampa2", "formStampa2", true}),
    [](const auto& info) { return std::string(info.param.screen) + "_" + info.param.item; });

// --- the instructions --------------------------------------------------------------------------

struct InstructionCase {
    const char* window;
    const char* text;
    // Checked through the line edit's frame: true for the two sheets whose boxes start empty,
    // false for the two whose boxes already hold the number words.
    bool bordered;   // the boxes to write in
};

class PictureSheetInstructionTest : public PictureSheetTest, public ::testing::WithParamInterface<InstructionCase> {};

TEST_P(PictureSheetInstructionTest, EachWindowSaysWhatToDo)
{
    const InstructionCase& c = GetParam();
    Page* sheet = openAnySheet(QString::fromLatin1(c.window));
    ASSERT_NE(sheet, nullptr);
    // fromUtf8, because the first instruction has an accented letter that fromLatin1 would read as
    // two characters. The comparison is exact, so the line break that ends three of the texts
    // counts.
    EXPECT_EQ(on<QPlainTextEdit>(sheet, QStringLiteral("Text2"))->toPlainText(), QString::fromUtf8(c.text));
    for (int k = 0; k < kCells; ++k) {
        auto* box = on<QLineEdit>(sheet, Page::indexed(QStringLiteral("Text1"), k));
        EXPECT_EQ(box->hasFrame(), c.bordered);
        // Masked so that only the horizontal centring is compared; a vertical alignment flag may
        // be set beside it.
        EXPECT_EQ(box->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FourWindows, PictureSheetInstructionTest,
    ::testing::Values(
        InstructionCase{"formStampa1", "Disegna nel riquadro le decine e le unità e scrivi il numero in cifra", false},
        InstructionCase{"formStampa2", "Metti le palline sull'abaco e scrivi il numero in cifra\n", false},
        InstructionCase{"formStampa3", "Scrivi il numero in parola e in cifre\n", true},
        InstructionCase{"formStampa4", "Scrivi il numero in parola e in cifre\n", true}),
    [](const auto& info) { return std::string(info.param.window); });

// --- the sheets of number words ----------------------------------------------------------------

class PictureSheetWordsTest : public PictureSheetTest, public ::testing::WithParamInterface<const char*> {};

// The generator is run here on the same seed as the window, so the test holds for whatever numbers
// that seed gives and would notice a window that drew them differently or put them in other cells.
TEST_P(PictureSheetWordsTest, EightDifferentNumbersInWordsWithALineToWriteOn)
{
    scriptSeed(4'096'001);
    Page* sheet = openSheet(QString::fromLatin1(GetParam()));
    ASSERT_NE(sheet, nullptr);
    SheetRandom same(4'096'001);
    QStringList expected;
    for (const int n : worksheets::ottoNumeriDiversi(same))
        expected.append(QString::fromStdString(worksheets::numeroDaScrivere(n)));
    EXPECT_EQ(texts1(sheet), expected);
    // A set drops repeats, so it has eight entries only if the eight texts all differ.
    EXPECT_EQ(std::set<QString>(expected.begin(), expected.end()).size(), std::size_t(kCells));
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_P(PictureSheetWordsTest, TheSheetIsDrawnOnceAndKeptWhileOpen)
{
    Page* sheet = openAnySheet(QString::fromLatin1(GetParam()));
    ASSERT_NE(sheet, nullptr);
    const QStringList texts = texts1(sheet);
    EXPECT_EQ(std::set<QString>(texts.begin(), texts.end()).size(), std::size_t(kCells));
    // Neither a seed nor withAnyDraws is set up for these two steps, since no draw is expected of
    // them. formStampa4 behaves the other way: there Activate makes a new sheet.
    sheet->Activate();
    trigger(QStringLiteral("mnustampa"));
    EXPECT_EQ(texts1(sheet), texts);
}

INSTANTIATE_TEST_SUITE_P(TwoWindows, PictureSheetWordsTest, ::testing::Values("formStampa1", "formStampa2"),
                         windowName);

TEST_F(PictureSheetTest, EmptyAbacusSheetShowsTheSamePictureInEveryCell)
{
    Page* sheet = openAnySheet(QStringLiteral("formStampa2"));
    ASSERT_NE(sheet, nullptr);
    for (int k = 0; k < kCells; ++k) {
        auto* picture = on<SvgPicture>(sheet, Page::indexed(QStringLiteral("Image1"), k));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->picture(), QStringLiteral(":/pictures/abaco_vuoto.svg"));
        // Measured in the twips of the design, not in pixels, so the figures do not depend on the
        // size of the test window.
        EXPECT_EQ(sheet->twips().designRect(picture).size(), QSize(2175, 1935));
    }
}

// --- the abacus sheet --------------------------------------------------------------------------

TEST_F(PictureSheetTest, AbacusSheetHasDistinctUnitsAndAtMostOneTwenty)
{
    // A seed whose sheet holds the 20.
    std::uint32_t seed = 1;
    // Filled inside the loop but needed after it: the break leaves both the seed that was found
    // and its eight abacuses in place, and the window is then opened on that same seed.
    std::array<worksheets::AbacusBeads, kCells> abachi{};
    for (;; ++seed) {
        SheetRandom same(seed);
        abachi = worksheets::ottoAbachi(same);
        if (std::any_of(abachi.begin(), abachi.end(), [](const auto& a) { return a.value() == 20; })) break;
    }
    scriptSeed(seed);
    auto* sheet = openSheet(QStringLiteral("formStampa3"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(random.remaining(), 0u);
    std::vector<std::pair<int, int>> expected;
    std::set<int> units;
    for (const auto& a : abachi) {
        expected.emplace_back(a.decine, a.unita);
        // The 20 is left out of the set. With one 20 and seven different units the set has 7
        // entries; a second 20 or a repeated unit would bring it below that, so the size checked
        // below proves both halves of the test's name.
        if (a.value() != 20) units.insert(a.unita);
    }
    EXPECT_EQ(drawn(sheet), expected);
    EXPECT_EQ(units.size(), std::size_t(kCells - 1));
    // The beads by their names: tens Shape1(9k..), units Shape2(9k..), each rod from the bottom.
    for (int k = 0; k < kCells; ++k) {
        int tens = 0, units = 0;
        for (int j = 0; j < 9; ++j) {
            // Each visible bead adds 1 and each hidden one 0, so the sum is the number of beads on
            // the rod. This checks the widgets themselves against what the drawing says it shows.
            tens += on(sheet, Page::indexed(QStringLiteral("Shape1"), 9 * k + j))->isVisible();
            units += on(sheet, Page::indexed(QStringLiteral("Shape2"), 9 * k + j))->isVisible();
        }
        EXPECT_EQ(std::make_pair(tens, units), drawn(sheet)[std::size_t(k)]) << "abacus " << k;
        EXPECT_TRUE(text1(sheet, k).isEmpty());
    }
}

TEST_F(PictureSheetTest, AbacusDrawingStandsInItsBoxAsDesigned)
{
    auto* sheet = openAnySheet(QStringLiteral("formStampa3"));
    ASSERT_NE(sheet, nullptr);
    // Abacus 5 stands in the bottom row, second column: its box at 2520, 3840.
    const QPoint box(2520, 3840);
    // Gives a control's place in twips from the corner of abacus 5's box, so the figures below are
    // those of a single abacus drawing.
    const auto design = [&](const QString& name, int index) {
        return sheet->twips().designRect(on(sheet, Page::indexed(name, index))).translated(-box);
    };
    EXPECT_EQ(design(QStringLiteral("Frame1"), 5), QRect(0, 0, 2175, 2175));
    // Index 45 is 9 * 5, the lowest tens bead of abacus 5. Beads rise by 120 twips: 53 is bead 8,
    // at 1680 - 960 = 720, and 47 is bead 2 of the units, at 1680 - 240 = 1440.
    EXPECT_EQ(design(QStringLiteral("Shape1"), 45), QRect(600, 1680, 255, 135));
    EXPECT_EQ(design(QStringLiteral("Shape1"), 53), QRect(600, 1680 - 8 * 120, 255, 135));
    EXPECT_EQ(design(QStringLiteral("Shape2"), 47), QRect(1320, 1680 - 2 * 120, 255, 135));
    EXPECT_EQ(on<Shape>(sheet, QStringLiteral("Shape1(45)"))->color(), QColor(255, 0, 0));
    EXPECT_EQ(on<Shape>(sheet, QStringLiteral("Shape2(45)"))->color(), QColor(0, 0, 255));
    EXPECT_EQ(on<QLabel>(sheet, QStringLiteral("Label1(5)"))->text(), QStringLiteral("   da         u"));
    EXPECT_EQ(design(QStringLiteral("Label1"), 5), QRect(360, 1800, 1575, 255));
    // The rods stand over the beads' centres, from 360 down to the label.
    const QRect tensRod = design(QStringLiteral("Line1"), 10);
    EXPECT_EQ(tensRod.left() + tensRod.width() / 2, 720);
    EXPECT_EQ(tensRod.top(), 360);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge, which
    // is the 1800 where the label begins.
    EXPECT_EQ(tensRod.bottom() + 1, 1800);
    const QRect unitsRod = design(QStringLiteral("Line1"), 11);
    EXPECT_EQ(unitsRod.left() + unitsRod.width() / 2, 1440);
}

// --- the tens-and-units sheet ------------------------------------------------------------------

TEST_F(PictureSheetTest, TensAndUnitsSheetDrawsOneToTwentyWithRepeats)
{
    const auto expected = [](std::uint32_t seed) {
        SheetRandom same(seed);
        std::vector<std::pair<int, int>> shown;
        // A 7 is expected as {0, 7} and a 20 as {2, 0}: two bars and no units.
        for (const int n : worksheets::ottoNumeriDaDisegnare(same)) shown.emplace_back(n / 10, n % 10);
        return shown;
    };
    scriptSeed(77);
    auto* sheet = openSheet(QStringLiteral("formStampa4"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(drawn(sheet), expected(77));
    for (int k = 0; k < kCells; ++k) EXPECT_TRUE(text1(sheet, k).isEmpty());

    // Each time the window comes on top it draws a new sheet.
    scriptSeed(78);
    sheet->Activate();
    EXPECT_EQ(drawn(sheet), expected(78));
    // Guards the check above: if both seeds gave the same sheet, a window that never drew again
    // would pass it.
    EXPECT_NE(expected(77), expected(78));
    EXPECT_EQ(random.remaining(), 0u);
}

struct PlaceCase {
    int cell;
    const char* name;   // Shape2 the tens places, Shape1 the unit places
    int place;          // 0 to 8 within the cell
    int top;            // in twips of the cell's box
};

// The names swap roles between the two drawn sheets: on formStampa3 Shape1 is the tens and Shape2
// the units, on formStampa4 it is the reverse.
class PictureSheetPlaceTest : public PictureSheetTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PictureSheetPlaceTest, PlacesFillAsDesigned)
{
    const PlaceCase& c = GetParam();
    auto* sheet = openAnySheet(QStringLiteral("formStampa4"));
    ASSERT_NE(sheet, nullptr);
    const QString name = QString::fromLatin1(c.name);
    const QRect box = sheet->twips().designRect(cellPicture(sheet, c.cell));
    // Measured from the corner of the cell's own picture, so one formula serves cells in either
    // row and any column.
    const QRect place =
        sheet->twips().designRect(on(sheet, Page::indexed(name, 9 * c.cell + c.place))).translated(-box.topLeft());
    // The name decides the whole expected shape: a red tens bar 1500 twips wide starting at 120,
    // or a blue unit square of 150 starting at 1680.
    const bool bar = name == QLatin1String("Shape2");
    EXPECT_EQ(place, QRect(bar ? 120 : 1680, c.top, bar ? 1500 : 150, 150));
    EXPECT_EQ(on<Shape>(sheet, Page::indexed(name, 9 * c.cell + c.place))->color(),
              bar ? QColor(255, 0, 0) : QColor(0, 0, 255));
}

// Places are 240 twips apart. From the top down, place p is at 240 + 240 * p, so place 8 is at
// 2160; from the bottom up it is at 2160 - 240 * p, so place 1 is at 1920 and place 8 at 240. The
// cases take cells from each group, because the direction changes from cell to cell.
INSTANTIATE_TEST_SUITE_P(Cells, PictureSheetPlaceTest,
                         ::testing::Values(
                             // Cell 0 fills from the top down, with its first two unit places exchanged.
                             PlaceCase{0, "Shape1", 0, 480}, PlaceCase{0, "Shape1", 1, 240},
                             PlaceCase{0, "Shape1", 2, 720}, PlaceCase{0, "Shape1", 8, 2160},
                             PlaceCase{0, "Shape2", 0, 240}, PlaceCase{0, "Shape2", 1, 480},
                             // Cells 1 to 4 from the bottom up.
                             PlaceCase{1, "Shape1", 0, 2160}, PlaceCase{1, "Shape1", 1, 1920},
                             PlaceCase{1, "Shape2", 0, 2160}, PlaceCase{4, "Shape1", 8, 240},
                             PlaceCase{4, "Shape2", 1, 1920},
                             // Cells 5 to 7 from the top down.
                             PlaceCase{5, "Shape1", 0, 240}, PlaceCase{5, "Shape1", 1, 480},
                             PlaceCase{7, "Shape2", 0, 240}, PlaceCase{7, "Shape1", 8, 2160}),
                         [](const auto& info) {
                             return "cell" + std::to_string(info.param.cell) + "_" + info.param.name + "_"
                                    + std::to_string(info.param.place);
                         });

// --- printing ----------------------------------------------------------------------------------

class PictureSheetPrintingTest : public PictureSheetTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PictureSheetPrintingTest, StampaPrintsThePageWithoutItsMenuAndAgainTheSame)
{
    auto* sheet = openAnySheet(QString::fromLatin1(GetParam()));
    ASSERT_NE(sheet, nullptr);
    const QStringList texts = texts1(sheet);
    trigger(QStringLiteral("mnustampa"));
    trigger(QStringLiteral("mnustampa"));
    ASSERT_EQ(printer.pages.size(), 2);
    // Compares the images pixel by pixel, so a sheet drawn anew or a control left in another state
    // by the first print would show here.
    EXPECT_EQ(printer.pages[0], printer.pages[1]);
    // The page as designed, under the menu bar: the image of the canvas, nothing else.
    const QRect part = sheet->printedPart();
    EXPECT_EQ(printer.pages[0].size(), part.size());
    EXPECT_EQ(printer.pages[0], sheet->canvas()->grab(part).toImage());
    EXPECT_TRUE(sheet->canvas()->rect().contains(part));
    // The designed page down to the strip with the code, which is not printed.
    const QRect whole = sheet->twips().toPixels(QRect(QPoint(0, 0), sheet->twips().designSize()));
    // The printed part has the designed page's corner and width and is only shorter, so the strip
    // with the code is cut off at the bottom without moving or rescaling the rest.
    EXPECT_EQ(part.topLeft(), whole.topLeft());
    EXPECT_EQ(part.width(), whole.width());
    EXPECT_LT(part.height(), whole.height());
    for (int k = 0; k < kCells; ++k)
        EXPECT_TRUE(part.contains(on(sheet, Page::indexed(QStringLiteral("Text1"), k))->geometry()));
    for (const char* name : {"EtichettaCodice", "TextCodice", "BottoneRicrea"})
        EXPECT_GT(on(sheet, QString::fromLatin1(name))->geometry().top(), part.bottom()) << name;
    EXPECT_EQ(texts1(sheet), texts);
    EXPECT_EQ(app->nav().stack(), QStringList{QString::fromLatin1(GetParam())});
}

TEST_P(PictureSheetPrintingTest, AFailingPrinterChangesNothingAndSaysNothing)
{
    auto* sheet = openAnySheet(QString::fromLatin1(GetParam()));
    ASSERT_NE(sheet, nullptr);
    // The whole canvas, not just the printed part, so that a change in the code strip after the
    // failure would be seen too.
    const QImage before = sheet->canvas()->grab().toImage();
    printer.fail = true;
    trigger(QStringLiteral("mnustampa"));
    EXPECT_TRUE(printer.pages.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(top(), sheet);
    EXPECT_EQ(sheet->canvas()->grab().toImage(), before);

    // A print that works after the failed one, to show that the failure left nothing behind that
    // stops or alters the next.
    printer.fail = false;
    trigger(QStringLiteral("mnustampa"));
    ASSERT_EQ(printer.pages.size(), 1);
    EXPECT_EQ(printer.pages[0], sheet->canvas()->grab(sheet->printedPart()).toImage());
}

TEST_P(PictureSheetPrintingTest, TextBeingWrittenPrintsWithoutItsCursor)
{
    auto* sheet = openAnySheet(QString::fromLatin1(GetParam()));
    ASSERT_NE(sheet, nullptr);
    auto* box = on<QLineEdit>(sheet, QStringLiteral("Text1(3)"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("17"));
    trigger(QStringLiteral("mnustampa"));
    ASSERT_EQ(printer.pages.size(), 1);
    // A line edit shows its cursor only while it has the focus, so the focus must be gone after
    // printing, while the typed text stays.
    EXPECT_FALSE(box->hasFocus());
    // Only the end is compared, because on formStampa1 and formStampa2 the box already holds the
    // number in words before the 17 is typed.
    EXPECT_TRUE(box->text().endsWith(QStringLiteral("17")));
}

INSTANTIATE_TEST_SUITE_P(FourWindows, PictureSheetPrintingTest,
                         ::testing::Values("formStampa1", "formStampa2", "formStampa3", "formStampa4"), windowName);

// --- layout ------------------------------------------------------------------------------------

struct SizeCase {
    const char* window;
    QSize size;
};

class PictureSheetLayoutTest : public PictureSheetTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PictureSheetLayoutTest, EightCellsScaleToTheWindowInTwoRowsOfFour)
{
    const SizeCase& c = GetParam();
    // The window gets its size before the sheet is opened, and the events are processed so that
    // the resize has taken effect by then. The second round, after opening, lets the sheet's own
    // layout settle before it is measured.
    window().resize(c.size);
    QCoreApplication::processEvents();
    auto* sheet = openAnySheet(QString::fromLatin1(c.window));
    ASSERT_NE(sheet, nullptr);
    QCoreApplication::processEvents();
    expectTwoRowsOfFour(sheet);
    // Inside a cell the drawing stands over its box; the instruction may run under the first row.
    EXPECT_EQ(layoutProblems(sheet, {"Text2", "Line1*", "Label1*", "Shape*"}), "");
    // The designed page fills the window's height or width.
    const QRect part = sheet->twips().toPixels(QRect(QPoint(0, 0), sheet->twips().designSize()));
    // The page keeps its proportions, so in general only one side can fill the canvas, and either
    // will do. One pixel is allowed for rounding.
    const QSize canvas = sheet->canvas()->size();
    EXPECT_TRUE(std::abs(part.width() - canvas.width()) <= 1 || std::abs(part.height() - canvas.height()) <= 1)
        << part.width() << "x" << part.height() << " in " << canvas.width() << "x" << canvas.height();
    const int cellWidth = cellPicture(sheet, 0)->width();
    // Ties the pixels on screen to the design: the cell's width in twips times the scale must give
    // its width in pixels, to within one pixel of rounding.
    EXPECT_NEAR(cellWidth, sheet->twips().designRect(cellPicture(sheet, 0)).width() * sheet->twips().scale(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(FourWindowsTwoSizes, PictureSheetLayoutTest,
                         ::testing::Values(SizeCase{"formStampa1", {1280, 800}}, SizeCase{"formStampa1", {1920, 1080}},
                                           SizeCase{"formStampa2", {1280, 800}}, SizeCase{"formStampa2", {1920, 1080}},
                                           SizeCase{"formStampa3", {1280, 800}}, SizeCase{"formStampa3", {1920, 1080}},
                                           SizeCase{"formStampa4", {1280, 800}}, SizeCase{"formStampa4", {1920, 1080}}),
                         [](const auto& info) {
                             // The size goes into the name, as in formStampa1_1280x800, because
                             // each window appears twice and test names must not repeat.
                             return std::string(info.param.window) + "_" + std::to_string(info.param.size.width()) + "x"
                                    + std::to_string(info.param.size.height());
                         });

}   // namespace
