// SPDX-License-Identifier: GPL-3.0-or-later
// The number worksheets: worked layouts of every kind and their single-item cases.
#include "support/SeededRandom.h"
#include "test_sheet_support.h"

#include <string>
#include <vector>

namespace zelmora::worksheets {
namespace {

using namespace sheet_testing;

// Headings keep their seven leading blanks, because whole sheet texts are compared. After dots()
// has run, kCifre has 7 + 24 = 31 characters, the headingLength its rows give.
constexpr const char* kCifre = "·······SCRIVI·I·NUMERI·IN·CIFRE";
constexpr const char* kSimboli = "·······INSERISCI·I·SIMBOLI···>··<··=";
constexpr const char* kSuccessivo = "·······INSERISCI·IL·NUMERO·SUCCESSIVO";
constexpr const char* kInMezzo = "·······INSERISCI·IL·NUMERO·IN·MEZZO";
constexpr const char* kPrecedente = "·······INSERISCI·IL·NUMERO·PRECEDENTE";

// length counts characters after dots() has run, not the bytes of text, since a middle dot takes
// two bytes in UTF-8. "····zero···0" has length 12, though its literal holds 19 bytes.
struct Line {
    const char* text;   // middle dots for blanks
    std::size_t length;
};

// A sheet of two rows as the worked layouts show it: lines 4 and 6 of each text.
struct LayoutCase {
    const char* name;
    int kind;
    // In the order the generator asks for them. TearDown fails on a draw left over as well as on
    // one too many.
    std::vector<Draw> draws;
    const char* heading;
    std::size_t headingLength;
    Line sheet4, sheet6, correction4, correction6;
};

// For kinds whose draws share one range. With n = 20, k = 0 covers 0 to 19 and k = 1 covers 1 to
// 20, so k decides whether 0 or 20 may stand in the list.
std::vector<Draw> plain(std::initializer_list<int> values, int n, int k)
{
    std::vector<Draw> draws;
    for (const int v : values) draws.push_back({v, n, k});
    return draws;
}

// How draws become cells differs by kind. Kind 7 takes one draw a row even with two columns; kind
// 9 takes two per item, hence eight for four items. Kinds 17 and 18 draw the answer, not a number
// shown: a 10 prints 9 and a blank, or a blank between 9 and 11. Kind 23 draws the number shown,
// so 13 asks for 12.
const std::vector<LayoutCase> kLayouts{
    {"Words",
     7,
     plain({17, 0}, 20, 0),
     kCifre,
     31,
     {"····diciassette··_______________", 32},
     {"····zero··_______________", 25},
     {"····diciassette···17", 20},
     {"····zero···0", 12}},
    {"TensAndUnits",
     8,
     plain({13, 7, 20, 10}, 20, 1),
     kCifre,
     31,
     {"·1·da····3·u·=·_____········7·u·=·_____···············", 54},
     {"·2·da····=·_____············1·da····=·_____···········", 54},
     {"·1·da····3·u·=·13··············7·u·=·7······················", 60},
     {"·2·da····=·20··················1·da····=·10·················", 60}},
    {"Signs",
     9,
     plain({5, 12, 12, 5, 7, 7, 0, 19}, 20, 0),
     kSimboli,
     36,
     {"····5·_____·12··········12·_____·5··········", 44},
     {"····7·_____·7··········0·_____·19··········", 43},
     {"····5·<·12··········12·>·5··········", 36},
     {"····7·=·7··········0·<·19··········", 35}},
    {"Next",
     17,
     plain({1, 20, 10, 15}, 20, 1),
     kSuccessivo,
     37,
     {"····0·_______·········19·_______·········", 41},
     {"····9·_______·········14·_______·········", 41},
     {"····0·->·1··········19·->·20··········", 38},
     {"····9·->·10··········14·->·15··········", 39}},
    {"Middle",
     18,
     plain({1, 20, 10, 15}, 20, 1),
     kInMezzo,
     35,
     {"····0·_____·2···········19·_____·21···········", 46},
     {"····9·_____·11···········14·_____·16···········", 47},
     {"····0··1··2···········19··20··21···········", 43},
     {"····9··10··11···········14··15··16···········", 45}},
    // 17 drops to its ten, 20 stays; then 1 (never adjusted) and 13 kept.
    {"Previous",
     23,
     {{17, 20, 1}, {1, 3, 1}, {20, 20, 1}, {2, 3, 1}, {1, 20, 1}, {13, 20, 1}, {3, 3, 1}},
     kPrecedente,
     37,
     {"·····_____·10·········_____·20········", 38},
     {"·····_____·1·········_____·13········", 37},
     {"····9·<--·10··········19·<--·20··········", 41},
     {"····0·<--·1··········12·<--·13··········", 40}},
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds only the parameter. ::testing::Test already comes in through
// ScriptedSheetTest, and TestWithParam would bring in a second one.
class NumberLayoutTest : public ScriptedSheetTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(NumberLayoutTest, TwoRowsMatchTheWorkedLayout)
{
    const LayoutCase& c = GetParam();
    script(c.draws);
    const Sheet sheet = generateSheet(c.kind, random, rowsAndColumns(2, 2));

    // Compared whole, so line ends and trailing blanks count too. The last empty string stands for
    // the blank line after the second row.
    EXPECT_EQ(sheet.testo, linesText({"", c.heading, "", c.sheet4.text, "", c.sheet6.text, ""}));
    EXPECT_EQ(sheet.correzione, linesText({"", c.heading, "", c.correction4.text, "", c.correction6.text, ""}));
    // The lengths the layouts list, as a check on the expected lines themselves.
    for (const Line& line : {c.sheet4, c.sheet6, c.correction4, c.correction6}) {
        EXPECT_EQ(dots(line.text).size(), line.length) << line.text;
    }
    EXPECT_EQ(dots(c.heading).size(), c.headingLength);
}

// The name takes the place of googletest's index in the test's name. It must be unique in the
// table and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, NumberLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// One item in a one-row, one-column sheet: line 4 of the sheet and of the correction.
struct ItemCase {
    const char* name;
    int kind;
    std::vector<Draw> draws;
    const char* sheetRow;
    const char* correctionRow;
};

// In kind 23 a drawn number above 10 is followed by a draw from 1 to 3, and a 1 lowers it to its
// ten: 11 becomes 10 and asks for 9, while 20 is already its own ten. A drawn 10 has no second
// draw, so its row lists one. In kind 8 a part that is zero is left out and blanks fill the cell.
const std::vector<ItemCase> kItems{
    {"WordsZero", 7, {{0, 20}}, "····zero··_______________", "····zero···0"},
    {"WordsNineteen", 7, {{19, 20}}, "····diciannove··_______________", "····diciannove···19"},
    {"TensOnly", 8, {{10, 20, 1}}, "·1·da····=·_____···········", "·1·da····=·10·················"},
    {"UnitsOnly", 8, {{7, 20, 1}}, "·7·u·=·_____···············", "·7·u·=·7······················"},
    {"TwoTens", 8, {{20, 20, 1}}, "·2·da····=·_____···········", "·2·da····=·20·················"},
    {"LongestCell", 8, {{19, 20, 1}}, "·1·da····9·u·=·_____·······", "·1·da····9·u·=·19·············"},
    {"SignsEqual", 9, {{4, 20}, {4, 20}}, "····4·_____·4··········", "····4·=·4··········"},
    {"SignsLargest", 9, {{19, 20}, {0, 20}}, "····19·_____·0··········", "····19·>·0··········"},
    {"NextOfTwenty", 17, {{20, 20, 1}}, "····19·_______·········", "····19·->·20··········"},
    {"MiddleOfTwenty", 18, {{20, 20, 1}}, "····19·_____·21···········", "····19··20··21···········"},
    {"PreviousOne", 23, {{1, 20, 1}}, "·····_____·1········", "····0·<--·1··········"},
    {"PreviousTenNotAdjusted", 23, {{10, 20, 1}}, "·····_____·10········", "····9·<--·10··········"},
    {"PreviousTwentyAdjusted", 23, {{20, 20, 1}, {1, 3, 1}}, "·····_____·20········", "····19·<--·20··········"},
    {"PreviousElevenAdjusted", 23, {{11, 20, 1}, {1, 3, 1}}, "·····_____·10········", "····9·<--·10··········"},
    {"PreviousFifteenKept", 23, {{15, 20, 1}, {2, 3, 1}}, "·····_____·15········", "····14·<--·15··········"},
};

void PrintTo(const ItemCase& c, std::ostream* os)
{
    *os << c.name;
}

class NumberItemTest : public ScriptedSheetTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(NumberItemTest, OneItemRow)
{
    const ItemCase& c = GetParam();
    script(c.draws);
    const Sheet sheet = generateSheet(c.kind, random, rowsAndColumns(1, 1));

    const std::vector<std::string> sheetLines = splitLines(sheet.testo);
    const std::vector<std::string> correctionLines = splitLines(sheet.correzione);
    // The lines are blank, heading, blank, row, blank. ASSERT stops on another count, because
    // indexes 3 and 4 would read past the end of a shorter vector.
    ASSERT_EQ(sheetLines.size(), 5u);
    ASSERT_EQ(correctionLines.size(), 5u);
    EXPECT_EQ(sheetLines[3], dots(c.sheetRow));
    EXPECT_EQ(correctionLines[3], dots(c.correctionRow));
    EXPECT_EQ(sheetLines[4], "");
    EXPECT_EQ(correctionLines[4], "");
}

INSTANTIATE_TEST_SUITE_P(Items, NumberItemTest, ::testing::ValuesIn(kItems),
                         [](const auto& info) { return std::string(info.param.name); });

// Kind 8: cells of exactly 27 and 30 characters, whatever the number of columns.
TEST(TensAndUnitsSheet, RowsAreWholeCells)
{
    for (int colonne = 1; colonne <= 6; ++colonne) {
        SeededRandom random(static_cast<std::uint32_t>(colonne));
        const Sheet sheet = FaiScheda8(random, rowsAndColumns(25, colonne));
        const std::vector<std::string> sheetLines = splitLines(sheet.testo);
        const std::vector<std::string> correctionLines = splitLines(sheet.correzione);
        // Three lines come before the first row, and each row has a blank line after it: 3 + 2 *
        // 25 = 53.
        ASSERT_EQ(sheetLines.size(), 53u);
        // Rows sit at the odd indexes 3 to 51. With three columns they are 81 characters wide on
        // the sheet and 90 in the correction.
        for (std::size_t i = 3; i < sheetLines.size(); i += 2) {
            EXPECT_EQ(sheetLines[i].size(), 27u * static_cast<std::size_t>(colonne));
            EXPECT_EQ(correctionLines[i].size(), 30u * static_cast<std::size_t>(colonne));
        }
    }
}

using OrderingSheetTest = ScriptedSheetTest;

SheetParams orderingParams(int quantiNumeri, bool ascending)
{
    SheetParams params = rowsAndColumns(2, 2);
    params.quantiNumeri = quantiNumeri;
    params.ordineCrescente = ascending;
    // Heading and correction read different settings, so both are set to agree here; a test that
    // wants them to differ changes one afterwards.
    params.descendingChecked = !ascending;
    return params;
}

// Only the heading and the corrections depend on the direction. The sheet prints the numbers as
// drawn, so its rows are written once, in the test.
struct OrderingCase {
    const char* name;
    bool ascending;
    const char* heading;
    const char* correction4;
    const char* correction6;
};

void PrintTo(const OrderingCase& c, std::ostream* os)
{
    *os << c.name;
}

class OrderingLayoutTest : public ScriptedSheetTest, public ::testing::WithParamInterface<OrderingCase> {};

TEST_P(OrderingLayoutTest, ThreeNumbersMatchTheWorkedLayout)
{
    const OrderingCase& c = GetParam();
    // Three draws fill a row: 12, 5, 19, then 0, 7, 7. The repeated 7 has to appear twice in the
    // correction.
    script({{12, 20}, {5, 20}, {19, 20}, {0, 20}, {7, 20}, {7, 20}});
    const Sheet sheet = FaiScheda14(random, orderingParams(3, c.ascending));

    // Each row of numbers is followed by a row to write on, so two rows make eleven lines; the
    // correction has seven, with the sorted numbers alone.
    EXPECT_EQ(sheet.testo, linesText({"", c.heading, "", "·12·····5·····19····", "", "______····______····______····",
                                      "", "·0·····7·····7····", "", "______····______····______····", ""}));
    EXPECT_EQ(sheet.correzione, linesText({"", c.heading, "", c.correction4, "", c.correction6, ""}));
    EXPECT_EQ(sheet.frameColonne, ColumnsFrame::Hide);
    // Three cells of eleven: a number ends at the sixth place, whether it has one digit or two,
    // and five blanks follow.
    EXPECT_EQ(dots(c.correction4).size(), 33u);
    EXPECT_EQ(dots(c.correction6).size(), 33u);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, OrderingLayoutTest,
    ::testing::Values(OrderingCase{"Ascending", true, "Ordina·i·numeri·dal·minore·al·maggiore",
                                   "·····5·········12·········19·····", "·····0··········7··········7·····"},
                      OrderingCase{"Descending", false, "Ordina·i·numeri·dal·maggiore·al·minore",
                                   "····19·········12··········5·····", "·····7··········7··········0·····"}),
    [](const auto& info) { return std::string(info.param.name); });

// The order is numeric, not the order of the written numbers ("10" before "9" as text).
TEST_F(OrderingSheetTest, NumbersAreSortedByValue)
{
    // Sorted as text these would come out as 0, 1, 10, 11, 19, 2, 9, 9. Both nines must survive
    // the sort.
    script({{10, 20}, {9, 20}, {1, 20}, {19, 20}, {2, 20}, {0, 20}, {11, 20}, {9, 20}});
    SheetParams params = orderingParams(8, true);
    params.righe = 1;
    params.colonne = 1;   // not read by this kind
    const Sheet sheet = FaiScheda14(random, params);

    const std::vector<std::string> sheetLines = splitLines(sheet.testo);
    ASSERT_EQ(sheetLines.size(), 7u);
    EXPECT_EQ(sheetLines[3], dots("·10·····9·····1·····19·····2·····0·····11·····9····"));
    EXPECT_EQ(sheetLines[5], dots("______····______····______····______····______····______····______····______····"));
    EXPECT_EQ(splitLines(sheet.correzione).at(3),
              dots("·····0··········1··········2··········9··········9·········10·········11·········19·····"));
}

// The heading follows the check mark of the descending order, the correction follows the order
// setting; the two normally agree but are read separately.
TEST_F(OrderingSheetTest, HeadingFollowsTheCheckMarkAndOrderTheSetting)
{
    script({{3, 20}, {1, 20}, {2, 20}});
    // Starts with both settings ascending. Setting descendingChecked below makes them disagree, so
    // the heading says descending while the correction runs 1, 2, 3.
    SheetParams params = orderingParams(3, true);
    params.righe = 1;
    params.descendingChecked = true;
    const Sheet sheet = FaiScheda14(random, params);

    EXPECT_EQ(splitLines(sheet.testo).at(1), "Ordina i numeri dal maggiore al minore");
    EXPECT_EQ(splitLines(sheet.correzione).at(3), dots("·····1··········2··········3·····"));
}

}   // namespace
}   // namespace zelmora::worksheets
