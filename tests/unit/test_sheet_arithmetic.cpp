// SPDX-License-Identifier: GPL-3.0-or-later
// The addition and subtraction worksheets: worked layouts, single items, the column grid.
#include "support/SeededRandom.h"
#include "test_sheet_support.h"

#include <array>
#include <string>
#include <vector>

namespace zelmora::worksheets {
namespace {

using namespace sheet_testing;

using ArithmeticSheetTest = ScriptedSheetTest;

// Checks a whole small sheet character by character, both the pupil's text and the correction,
// which come from the same draws.
TEST_F(ArithmeticSheetTest, AdditionsTwoRowsTwoColumnsMatchTheWorkedLayout)
{
    // Two draws per item, each from the 11 values 0 to 10, used along a row before the next row
    // starts: 3 + 4 and 10 + 7, then 0 + 9 and 6 + 6.
    script({{3, 11}, {4, 11}, {10, 11}, {7, 11}, {0, 11}, {9, 11}, {6, 11}, {6, 11}});
    const Sheet sheet = FaiScheda5(random, rowsAndColumns(2, 2));

    EXPECT_EQ(sheet.testo, linesText({"", "···········ESEGUI·LE·ADDIZIONI", "",
                                      "·····3·+··4·=··____·············10·+··7·=··____················", "",
                                      "·····0·+··9·=··____·············6·+··6·=··____·················", ""}));
    EXPECT_EQ(sheet.correzione, linesText({"", "···········ESEGUI·LE·ADDIZIONI", "",
                                           "·3·+··4·=··7················10·+··7·=··17··················", "",
                                           "·0·+··9·=··9················6·+··6·=··12···················", ""}));
    // A sheet row is 4 blanks of indent, two columns of 27 and 5 closing blanks, 63 in all. The
    // correction has no indent, hence 59. The heading is 30 in both.
    const std::vector<std::size_t> sheetLengths{0, 30, 0, 63, 0, 63, 0};
    const std::vector<std::size_t> correctionLengths{0, 30, 0, 59, 0, 59, 0};
    std::vector<std::size_t> lengths;
    for (const std::string& line : splitLines(sheet.testo)) lengths.push_back(line.size());
    EXPECT_EQ(lengths, sheetLengths);
    lengths.clear();
    for (const std::string& line : splitLines(sheet.correzione)) lengths.push_back(line.size());
    EXPECT_EQ(lengths, correctionLengths);
    EXPECT_EQ(sheet.frameColonne, ColumnsFrame::Unchanged);
}

// One item of a given kind: the draws that produce it, and its text on the sheet and in the
// correction.
struct ItemCase {
    const char* name;
    int kind;
    std::vector<Draw> draws;
    const char* heading;
    const char* sheetItem;   // middle dots for blanks
    const char* solvedItem;
};

constexpr const char* kComponi = "···········COMPONI·IL·20";
constexpr const char* kAddizioni = "···········ESEGUI·LE·ADDIZIONI";
constexpr const char* kSottrazioni = "···········ESEGUI·LE·SOTTRAZIONI";

// Draws the total t first, then the first addend from 0 to t, hence t + 1 choices, then which of
// the three places is blank. With t = 12 and a = 5 the second addend is 7. A total of 0 leaves one
// choice, but that draw is still made.
std::vector<Draw> kind6(int t, int a, int p)
{
    return {{t, 21}, {a, t + 1}, {p, 3, 1}};
}
// The draws are the difference and the number taken away; the first number is their sum, so the
// result cannot be negative. With 3 and 9 the item is 12 - 9 = 3, and p picks which of the three
// is blank.
std::vector<Draw> kind28(int a, int b, int p)
{
    return {{a, 11}, {b, 11}, {p, 3, 1}};
}

// The blanks are not uniform and are compared exactly: a missing first number of a subtraction has
// four underscores where the other missing operands have three, and a missing result is followed
// by a blank. Kind 2 makes its second addend as 20 minus the draw, so both 0 and 20 are covered.
const std::vector<ItemCase> kItemCases{
    {"Compose7", 2, {{7, 21}}, kComponi, "·7·+··___··=··20", "·7·+··13·=··20"},
    {"Compose20", 2, {{20, 21}}, kComponi, "·20·+··___··=··20", "·20·+··0·=··20"},
    {"Compose0", 2, {{0, 21}}, kComponi, "·0·+··___··=··20", "·0·+··20·=··20"},
    {"Sum3And4", 5, {{3, 11}, {4, 11}}, kAddizioni, "·3·+··4·=··____", "·3·+··4·=··7"},
    {"Difference3And4", 26, {{3, 11}, {4, 11}}, kSottrazioni, "·7·-··4·=··____", "·7·-··4·=··3"},
    {"Difference0And0", 26, {{0, 11}, {0, 11}}, kSottrazioni, "·0·-··0·=··____", "·0·-··0·=··0"},
    {"AddendFirst", 6, kind6(12, 5, 1), kAddizioni, "·___··+··7·=··12", "·5·+··7·=··12"},
    {"AddendSecond", 6, kind6(12, 5, 2), kAddizioni, "·5·+··___··=··12", "·5·+··7·=··12"},
    {"AddendTotal", 6, kind6(12, 5, 3), kAddizioni, "·5·+··7·=··___·", "·5·+··7·=··12"},
    {"AddendZeroFirst", 6, kind6(0, 0, 1), kAddizioni, "·___··+··0·=··0", "·0·+··0·=··0"},
    {"AddendZeroSecond", 6, kind6(0, 0, 2), kAddizioni, "·0·+··___··=··0", "·0·+··0·=··0"},
    {"AddendZeroTotal", 6, kind6(0, 0, 3), kAddizioni, "·0·+··0·=··___·", "·0·+··0·=··0"},
    {"MinuendBlank", 28, kind28(3, 9, 1), kSottrazioni, "·____··-··9·=··3", "·12·-··9·=··3"},
    {"SubtrahendBlank", 28, kind28(3, 9, 2), kSottrazioni, "·12·-··___··=··3", "·12·-··9·=··3"},
    {"DifferenceBlank", 28, kind28(3, 9, 3), kSottrazioni, "·12·-··9·=··___·", "·12·-··9·=··3"},
};

// GoogleTest finds this through the namespace of ItemCase, so it has to stay beside it; failures
// then show the case name instead of the raw bytes of the struct.
void PrintTo(const ItemCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes only the parameter interface, because TestWithParam would bring in a second Test base next
// to the fixture's own.
class ArithmeticItemTest : public ScriptedSheetTest, public ::testing::WithParamInterface<ItemCase> {};

// The item stands at the start of the row, padded to its 27-character column.
std::string gridRow(std::string_view indent, const char* item)
{
    // The middle dots become blanks before padding, since a middle dot takes two bytes in UTF-8
    // and would upset a width counted in bytes.
    std::string row = dots(item);
    row.resize(27, ' ');
    return std::string(indent) + row + "     ";
}

TEST_P(ArithmeticItemTest, OneItemSheetHoldsTheItemAndItsSolution)
{
    const ItemCase& c = GetParam();
    script(c.draws);
    const Sheet sheet = generateSheet(c.kind, random, rowsAndColumns(1, 1));

    // The same item is expected in both texts, but only the pupil's sheet is indented by 4. The
    // second line end is the empty line that follows a row.
    EXPECT_EQ(sheet.testo, linesText({"", c.heading, ""}) + gridRow("    ", c.sheetItem) + "\r\n\r\n");
    EXPECT_EQ(sheet.correzione, linesText({"", c.heading, ""}) + gridRow("", c.solvedItem) + "\r\n\r\n");
}

INSTANTIATE_TEST_SUITE_P(Items, ArithmeticItemTest, ::testing::ValuesIn(kItemCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArithmeticSheetTest, SixColumnsStartEvery27Characters)
{
    struct Column {
        int a, b;
        const char* sheetItem;
        const char* solvedItem;
    };
    const std::array<Column, 6> columns{{
        {0, 0, "·0·+··0·=··____", "·0·+··0·=··0"},
        {1, 2, "·1·+··2·=··____", "·1·+··2·=··3"},
        {10, 10, "·10·+··10·=··____", "·10·+··10·=··20"},
        {3, 4, "·3·+··4·=··____", "·3·+··4·=··7"},
        {5, 9, "·5·+··9·=··____", "·5·+··9·=··14"},
        {7, 1, "·7·+··1·=··____", "·7·+··1·=··8"},
    }};
    // Column j starts at 27 times j, plus the indent of 4 on the sheet: the last one is at 139
    // there and at 135 in the correction.
    const std::array<std::size_t, 6> sheetStarts{4, 31, 58, 85, 112, 139};
    const std::array<std::size_t, 6> correctionStarts{0, 27, 54, 81, 108, 135};
    // Six columns take 162 characters; with 5 closing blanks that is 167, and with the indent 171.
    // Both rows start all blank so that only the items need placing.
    std::string sheetRow(171, ' ');
    std::string correctionRow(167, ' ');
    for (std::size_t j = 0; j < columns.size(); ++j) {
        script({{columns[j].a, 11}, {columns[j].b, 11}});
        const std::string sheetItem = dots(columns[j].sheetItem);
        const std::string solvedItem = dots(columns[j].solvedItem);
        // Replacing as many characters as the item has keeps the row length and the later columns
        // where they are.
        sheetRow.replace(sheetStarts[j], sheetItem.size(), sheetItem);
        correctionRow.replace(correctionStarts[j], solvedItem.size(), solvedItem);
    }

    const Sheet sheet = FaiScheda5(random, rowsAndColumns(1, 6));

    EXPECT_EQ(splitLines(sheet.testo).at(3), sheetRow);
    EXPECT_EQ(splitLines(sheet.correzione).at(3), correctionRow);
}

// Every arithmetic kind, every number of columns, many random sheets of 25 rows: each row has the
// grid's length and is followed by an empty line.
TEST(ArithmeticSheetGrid, RowLengthsFollowTheColumns)
{
    for (const int kind : {2, 5, 6, 26, 28}) {
        for (int colonne = 1; colonne <= 6; ++colonne) {
            // With at most 6 columns, ten times the kind plus the columns gives a different seed
            // for each pair, and the same sheet on each run.
            SeededRandom random(static_cast<std::uint32_t>(kind * 10 + colonne));
            const Sheet sheet = generateSheet(kind, random, rowsAndColumns(25, colonne));
            const auto width = static_cast<std::size_t>(27 * colonne);
            const std::vector<std::string> sheetLines = splitLines(sheet.testo);
            const std::vector<std::string> correctionLines = splitLines(sheet.correzione);
            // Three lines of heading and two for each of the 25 rows make 53. The count must hold
            // before the loop below, which reads line i + 1 as well.
            ASSERT_EQ(sheetLines.size(), 3u + 2 * 25) << "kind " << kind;
            ASSERT_EQ(correctionLines.size(), 3u + 2 * 25) << "kind " << kind;
            for (std::size_t i = 3; i < sheetLines.size(); i += 2) {
                EXPECT_EQ(sheetLines[i].size(), 4 + width + 5) << "kind " << kind << " line " << i;
                EXPECT_EQ(correctionLines[i].size(), width + 5) << "kind " << kind << " line " << i;
                // Four blanks of indent and the one that opens an item.
                EXPECT_EQ(sheetLines[i].substr(0, 5), "     ") << "kind " << kind << " line " << i;
                EXPECT_EQ(sheetLines[i + 1], "");
                EXPECT_EQ(correctionLines[i + 1], "");
            }
            EXPECT_LT(sheet.testo.size(), 64000u);
        }
    }
}

}   // namespace
}   // namespace zelmora::worksheets
