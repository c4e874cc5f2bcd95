// SPDX-License-Identifier: GPL-3.0-or-later
// Breaking worksheet texts into printed lines.
#include "support/ScriptedRandom.h"
#include "support/SeededRandom.h"
#include "test_sheet_support.h"
#include "worksheets/generators/LineWrap.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace zelmora::worksheets {
namespace {

using namespace sheet_testing;

struct WrapCase {
    const char* name;
    int width;
    const char* text;   // middle dots for blanks
    const char* expected;
};

const std::vector<WrapCase> kWrapCases{
    // The examples with width 9.
    {"BreaksAfterSecondWord", 9, "aaaa·bbbb·cccc·dd", "aaaa·bbbb·\r\ncccc·dd\r\n"},
    {"LastWordAlone", 9, "aaaa·bbbb·cccc", "aaaa·bbbb·\r\ncccc\r\n"},
    {"OuterBlanksRemoved", 9, "··ab·cd\r\nef·gh··", "ab·cd\r\nef·gh\r\n"},
    {"ShortWord", 9, "abc", "abc\r\n"},
    {"Empty", 9, "", "\r\n"},
    {"BlanksOnly", 9, "·····", "\r\n"},
    // A single word comes back whole, whatever the width.
    {"WordWiderThanWidth", 3, "abcdefgh", "abcdefgh\r\n"},
    // After CR LF the LF counts: a line of width - 1 characters is taken whole, one of width is broken.
    {"LineOfWidthMinusOneStaysWhole", 9, "ab\r\ncdef·ghi\r\nx", "ab\r\ncdef·ghi\r\nx\r\n"},
    {"LineOfWidthIsBroken", 9, "ab\r\ncdef·ghij\r\nx", "ab\r\ncdef·\r\nghij\r\nx\r\n"},
    // A full line cannot take the CR: it is ended first and the text's line end becomes an empty line.
    {"FullLineBeforeLineEnd", 9, "aaaa·bbbb·\r\ncc·dd", "aaaa·bbbb·\r\n\r\ncc·dd\r\n"},
    // The last word joins the line when it fits, else goes on a new line.
    {"LastWordFits", 9, "aaaa·bbbbb", "aaaa·bbbbb\r\n"},
    {"LastWordDoesNotFit", 9, "aaaa·bbbbbb", "aaaa·\r\nbbbbbb\r\n"},
    {"LoneCr", 9, "ab\rcd", "ab\rcd\r\n"},
    // Runs of W or more characters without a blank: a new line, W characters, then the rest.
    {"LongWordAfterWords", 9, "ab·cdefghijklmnop·qr", "ab·\r\ncdefghijkl\r\nmnop·qr\r\n"},
    {"LongWordFirst", 4, "abcdefghijkl·m", "abcde\r\nfghij\r\nkl·m\r\n"},
    {"LongWordOfExactlyW", 4, "abcde·f", "abcde\r\n·f\r\n"},
    {"LongRunWithLineEnd", 4, "ab·cd\r\nefghijkl·x", "ab·\r\ncd\r\nefgh\r\nijkl·\r\nx\r\n"},
    {"WidthZero", 0, "ab·c", "a\r\nb\r\n·\r\nc\r\n"},
};

void PrintTo(const WrapCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(LineWrapTest, Wraps)
{
    const WrapCase& c = GetParam();
    EXPECT_EQ(SpezzaRighe(dots(c.text), c.width), dots(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, LineWrapTest, ::testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineWrap, SingleWordComesBackWithLineEndAtAnyWidth)
{
    const std::string word(300, 'x');
    for (const int width : {0, 1, 9, 90, 100, 299, 300, 1000}) {
        EXPECT_EQ(SpezzaRighe(word, width), word + "\r\n") << "width " << width;
    }
}

// The correction of three columns of tens and units has lines of exactly 90 characters: printed
// with the width 90 each stays whole but is followed by two empty lines instead of one.
TEST(LineWrap, NinetyCharacterRowsGetAnExtraEmptyLine)
{
    ScriptedRandom random;
    for (const int n : {13, 7, 20, 10, 1, 19}) random.pushDraw(n, 20, 1);
    const Sheet sheet = FaiScheda8(random, rowsAndColumns(2, 3));
    const std::vector<std::string> lines = splitLines(sheet.correzione);
    ASSERT_EQ(lines.size(), 7u);
    ASSERT_EQ(lines[3].size(), 90u);
    ASSERT_EQ(lines[5].size(), 90u);

    EXPECT_EQ(SpezzaRighe(sheet.correzione, 90), linesText({"", lines[1], "", lines[3], "", "", lines[5], "", "", ""}));
    // The sheet's lines are 81 characters: at width 100 the text comes back as it was.
    EXPECT_EQ(SpezzaRighe(sheet.testo, 100), sheet.testo + "\r\n");
}

// The text with the line ends the wrapping inserted: true when `wrapped` is `text` (outer blanks
// removed) with CR LF pairs added, so no character is lost, repeated or moved.
bool isTextWithLineEndsAdded(std::string_view wrapped, std::string_view text)
{
    // reach[i]: the positions of `text` that the first i characters of `wrapped` can account for.
    std::vector<std::vector<std::size_t>> reach(wrapped.size() + 1);
    reach[0].push_back(0);
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
        auto& here = reach[i];
        std::sort(here.begin(), here.end());
        here.erase(std::unique(here.begin(), here.end()), here.end());
        for (const std::size_t j : here) {
            if (j < text.size() && wrapped[i] == text[j]) reach[i + 1].push_back(j + 1);
            if (wrapped.substr(i, 2) == "\r\n") reach[i + 2].push_back(j);
        }
        here.clear();
    }
    const auto& end = reach[wrapped.size()];
    return std::find(end.begin(), end.end(), text.size()) != end.end();
}

std::string withoutOuterBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string nonBlanks(std::string_view text)
{
    std::string kept;
    for (const char ch : text) {
        if (ch != ' ' && ch != '\r' && ch != '\n') kept += ch;
    }
    return kept;
}

// Arbitrary texts: words, runs of blanks, line ends, lone CR and LF, and words longer than a line.
std::string arbitraryText(std::mt19937& engine, int width, bool withLineEnds)
{
    const auto pick = [&engine](int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); };
    std::string text;
    const int length = pick(0, 400);
    while (static_cast<int>(text.size()) < length) {
        const int kind = pick(0, 99);
        if (kind < 55) {
            text += std::string(static_cast<std::size_t>(pick(1, 8)), static_cast<char>('a' + pick(0, 25)));
        } else if (kind < 80) {
            text += std::string(static_cast<std::size_t>(pick(1, 3)), ' ');
        } else if (kind < 90) {
            text += withLineEnds ? "\r\n" : " ";
        } else if (kind < 93) {
            text += withLineEnds ? "\r" : "-";
        } else if (kind < 96) {
            text += "\n";
        } else {
            text += std::string(static_cast<std::size_t>(pick(width + 1, 3 * width + 3)), 'L');
        }
    }
    return text;
}

TEST(LineWrap, KeepsEveryCharacterOnceAndInOrder)
{
    std::mt19937 engine(20240611);
    for (int round = 0; round < 3000; ++round) {
        const int width = std::uniform_int_distribution<int>(0, 120)(engine);
        const bool withLineEnds = round % 2 == 0;
        const std::string text = arbitraryText(engine, width, withLineEnds);
        const std::string wrapped = SpezzaRighe(text, width);

        ASSERT_GE(wrapped.size(), 2u);
        EXPECT_EQ(wrapped.substr(wrapped.size() - 2), "\r\n");
        EXPECT_EQ(nonBlanks(wrapped), nonBlanks(text)) << "width " << width;
        ASSERT_TRUE(isTextWithLineEndsAdded(wrapped, withoutOuterBlanks(text)))
            << "width " << width << " text [" << text << "] wrapped [" << wrapped << "]";
        if (!withLineEnds) {
            // Without line ends of its own, a line is longer than W only if it is a blank-free tail.
            for (const std::string& line : splitLines(wrapped)) {
                EXPECT_TRUE(line.size() <= static_cast<std::size_t>(width) + 1 || line.find(' ') == std::string::npos)
                    << "width " << width << " line [" << line << "]";
            }
        }
    }
}

// Generated sheets hold no word wider than a line: at both printing widths no printed line is
// wider than the width plus the blank that ends it.
TEST(LineWrap, PrintedSheetLinesFitTheWidth)
{
    for (const int kind : sheetKinds()) {
        SeededRandom random(static_cast<std::uint32_t>(kind));
        SheetParams params = rowsAndColumns(25, 6);
        params.quantiNumeri = 8;
        const Sheet sheet = generateSheet(kind, random, params);
        for (const auto& [text, width] : {std::pair{&sheet.testo, 100}, std::pair{&sheet.correzione, 90}}) {
            for (const std::string& line : splitLines(SpezzaRighe(*text, width))) {
                EXPECT_LE(line.size(), static_cast<std::size_t>(width) + 1) << "kind " << kind << " [" << line << "]";
            }
        }
    }
}

}   // namespace
}   // namespace zelmora::worksheets
