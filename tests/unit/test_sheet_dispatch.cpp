// SPDX-License-Identifier: GPL-3.0-or-later
// From the sheet kind to its generator: headings, the "Colonne" frame, rows, unknown kinds.
#include "support/ScriptedRandom.h"
#include "support/SeededRandom.h"
#include "test_sheet_support.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zelmora::worksheets {
namespace {

using namespace sheet_testing;

// Checks that generateSheet picks the right generator for a sheet kind and that what comes back
// has the expected shape. The table kKinds holds the expected heading, frame and line count for
// each kind, and the first three tests work from it: one generates every listed kind, one compares
// the list with sheetKinds(), and one tries the numbers that are not listed. The last two tests
// look at single kinds whose output does not depend on the columns. A new generator therefore
// needs its entry in the table, or the second and third tests fail.
struct KindCase {
    int kind;
    ColumnsFrame frame;
    const char* heading;
    int sheetLinesPerRow;   // kind 14 gives each row twice on the sheet
};

// The order matters, because the list is compared element by element with sheetKinds(). Headings
// include their leading spaces and must match exactly.
const std::vector<KindCase> kKinds{
    {2, ColumnsFrame::Unchanged, "           COMPONI IL 20", 2},
    {5, ColumnsFrame::Unchanged, "           ESEGUI LE ADDIZIONI", 2},
    {6, ColumnsFrame::Unchanged, "           ESEGUI LE ADDIZIONI", 2},
    {7, ColumnsFrame::Hide, "       SCRIVI I NUMERI IN CIFRE", 2},
    {8, ColumnsFrame::Show, "       SCRIVI I NUMERI IN CIFRE", 2},
    {9, ColumnsFrame::Show, "       INSERISCI I SIMBOLI   >  <  =", 2},
    {14, ColumnsFrame::Hide, "Ordina i numeri dal minore al maggiore", 4},
    {17, ColumnsFrame::Show, "       INSERISCI IL NUMERO SUCCESSIVO", 2},
    {18, ColumnsFrame::Show, "       INSERISCI IL NUMERO IN MEZZO", 2},
    {23, ColumnsFrame::Show, "       INSERISCI IL NUMERO PRECEDENTE", 2},
    {26, ColumnsFrame::Unchanged, "           ESEGUI LE SOTTRAZIONI", 2},
    {28, ColumnsFrame::Unchanged, "           ESEGUI LE SOTTRAZIONI", 2},
};

TEST(SheetDispatch, EveryKindHasItsHeadingFrameAndRows)
{
    for (const KindCase& c : kKinds) {
        for (const int righe : {3, 5, 10, 15, 20, 25}) {
            // The rows stay below 100, so each pair gets its own fixed seed, such as 1425 for kind
            // 14 with 25 rows, and a failure can be repeated.
            SeededRandom random(static_cast<std::uint32_t>(c.kind * 100 + righe));
            const Sheet sheet = generateSheet(c.kind, random, rowsAndColumns(righe, 2));
            const std::vector<std::string> sheetLines = splitLines(sheet.testo);
            const std::vector<std::string> correctionLines = splitLines(sheet.correzione);

            EXPECT_EQ(sheet.frameColonne, c.frame) << "kind " << c.kind;
            // The 3 stands for the empty line, the heading and the empty line after it. Three rows
            // give 3 + 2 * 3 = 9 lines, or 3 + 4 * 3 = 15 for kind 14, whose correction still has
            // 9. Stopping here on a mismatch protects the indexing below.
            ASSERT_EQ(sheetLines.size(), static_cast<std::size_t>(3 + c.sheetLinesPerRow * righe)) << c.kind;
            ASSERT_EQ(correctionLines.size(), static_cast<std::size_t>(3 + 2 * righe)) << c.kind;
            for (const auto* lines : {&sheetLines, &correctionLines}) {
                EXPECT_EQ((*lines)[0], "");
                EXPECT_EQ((*lines)[1], c.heading);
                // Rows alternate with empty lines.
                for (std::size_t i = 2; i < lines->size(); i += 2) {
                    EXPECT_EQ((*lines)[i], "") << "kind " << c.kind << " line " << i;
                    // The line count is odd, so the last even index is the final empty line and
                    // has no row after it: with 9 lines, i = 8 would read index 9.
                    if (i + 1 < lines->size()) {
                        EXPECT_NE((*lines)[i + 1], "") << "kind " << c.kind;
                    }
                }
            }
        }
    }
}

TEST(SheetDispatch, KindsListIsTheGeneratorTable)
{
    std::vector<int> expected;
    for (const KindCase& c : kKinds) expected.push_back(c.kind);
    const auto kinds = sheetKinds();
    EXPECT_EQ(std::vector<int>(kinds.begin(), kinds.end()), expected);
}

TEST(SheetDispatch, KindWithoutGeneratorGivesEmptySheetAndDrawsNothing)
{
    for (int kind = -2; kind <= 40; ++kind) {
        if (std::any_of(kKinds.begin(), kKinds.end(), [kind](const KindCase& c) { return c.kind == kind; })) {
            continue;
        }
        // No values are scripted, so a single draw would run it dry and show up in ranDry() below.
        ScriptedRandom random;
        const Sheet sheet = generateSheet(kind, random, rowsAndColumns(5, 2));
        EXPECT_EQ(sheet.testo, "") << "kind " << kind;
        EXPECT_EQ(sheet.correzione, "") << "kind " << kind;
        EXPECT_EQ(sheet.frameColonne, ColumnsFrame::Unchanged) << "kind " << kind;
        EXPECT_FALSE(random.ranDry()) << "kind " << kind;
    }
}

// Kinds 7 and 14 do not read the columns: the same draws give the same sheet for 1 and 6 columns.
TEST(SheetDispatch, ColumnsAreIgnoredByWordsAndOrdering)
{
    for (const int kind : {7, 14}) {
        // Each call gets its own source with the same seed; a shared one would have moved on
        // before the second sheet.
        SeededRandom one(42);
        SeededRandom six(42);
        const Sheet narrow = generateSheet(kind, one, rowsAndColumns(10, 1));
        const Sheet wide = generateSheet(kind, six, rowsAndColumns(10, 6));
        EXPECT_EQ(narrow.testo, wide.testo) << "kind " << kind;
        EXPECT_EQ(narrow.correzione, wide.correzione) << "kind " << kind;
    }
}

// Kind 7 never asks for 20 and writes its words in small letters.
TEST(SheetDispatch, WordsSheetHasOneSmallLetterItemPerRow)
{
    SeededRandom random(7);
    const Sheet sheet = FaiScheda7(random, rowsAndColumns(25, 6));
    const std::vector<std::string> lines = splitLines(sheet.correzione);
    // Items start at index 3, after the heading block, and every second line is empty.
    for (std::size_t i = 3; i < lines.size(); i += 2) {
        const std::string& line = lines[i];
        // The search starts at 4 to pass over the lead of the line. With four characters of lead,
        // then "sette", three spaces and "7", gap is 9, the word is the 5 characters from 4, and
        // the number is read from 12.
        const std::size_t gap = line.find("   ", 4);
        ASSERT_NE(gap, std::string::npos) << line;
        const std::string word = line.substr(4, gap - 4);
        EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; })) << line;
        const int n = std::stoi(line.substr(gap + 3));
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 19);
    }
}

}   // namespace
}   // namespace zelmora::worksheets
