// SPDX-License-Identifier: GPL-3.0-or-later
// Italian number words and the capital-letter filter for typed words.
#include "numbers/NumberWords.h"

#include "test_number_support.h"

#include <climits>
#include <stdexcept>

namespace zelmora::numbers {
namespace {

using testing_support::CaseName;

// Checks how NumeroInLettere writes a number as one unbroken run of Italian capitals and how
// MaiuscoloTasto maps a typed key code. Three tables of numbers go through one shared test body,
// while numbers too large to be written have a test of their own, because they throw instead of
// giving a text. The key codes have their own fixture and table.
struct WordsCase {
    const char* name;
    // Must be wider than 32 bits: the tables reach 999'999'999'999 upwards and LLONG_MIN
    // downwards.
    long long number;
    const char* words;
    friend void PrintTo(const WordsCase& row, std::ostream* os) { testing_support::printCaseName(row, os); }
};

// Three instantiations use this fixture, so their prefixes must differ; row names need to be
// unique only within one table.
class NumeroInLettereTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(NumeroInLettereTest, WritesTheWords)
{
    // The vowel falls after a ten but not after a hundred: 21 is VENTUNO, while 101 is CENTOUNO. A
    // single thousand is MILLE, more of them take MILA: 1001000 ends in MILLE, 101000 in UNOMILA.
    EXPECT_EQ(NumeroInLettere(GetParam().number), GetParam().words);
}

// Every number a pupil meets in this program.
INSTANTIATE_TEST_SUITE_P(ZeroToTwenty, NumeroInLettereTest,
                         ::testing::Values(WordsCase{"n0", 0, "ZERO"}, WordsCase{"n1", 1, "UNO"},
                                           WordsCase{"n2", 2, "DUE"}, WordsCase{"n3", 3, "TRE"},
                                           WordsCase{"n4", 4, "QUATTRO"}, WordsCase{"n5", 5, "CINQUE"},
                                           WordsCase{"n6", 6, "SEI"}, WordsCase{"n7", 7, "SETTE"},
                                           WordsCase{"n8", 8, "OTTO"}, WordsCase{"n9", 9, "NOVE"},
                                           WordsCase{"n10", 10, "DIECI"}, WordsCase{"n11", 11, "UNDICI"},
                                           WordsCase{"n12", 12, "DODICI"}, WordsCase{"n13", 13, "TREDICI"},
                                           WordsCase{"n14", 14, "QUATTORDICI"}, WordsCase{"n15", 15, "QUINDICI"},
                                           WordsCase{"n16", 16, "SEDICI"}, WordsCase{"n17", 17, "DICIASSETTE"},
                                           WordsCase{"n18", 18, "DICIOTTO"}, WordsCase{"n19", 19, "DICIANNOVE"},
                                           WordsCase{"n20", 20, "VENTI"}),
                         CaseName{});

// Vowel dropping after tens, hundreds, and the singular and plural group words.
INSTANTIATE_TEST_SUITE_P(
    LargerNumbers, NumeroInLettereTest,
    ::testing::Values(WordsCase{"n21", 21, "VENTUNO"}, WordsCase{"n28", 28, "VENTOTTO"},
                      WordsCase{"n38", 38, "TRENTOTTO"}, WordsCase{"n100", 100, "CENTO"},
                      WordsCase{"n101", 101, "CENTOUNO"}, WordsCase{"n108", 108, "CENTOOTTO"},
                      WordsCase{"n118", 118, "CENTODICIOTTO"}, WordsCase{"n121", 121, "CENTOVENTUNO"},
                      WordsCase{"n180", 180, "CENTOOTTANTA"}, WordsCase{"n200", 200, "DUECENTO"},
                      WordsCase{"n999", 999, "NOVECENTONOVANTANOVE"}, WordsCase{"n1000", 1000, "MILLE"},
                      WordsCase{"n1001", 1001, "MILLEUNO"}, WordsCase{"n2000", 2000, "DUEMILA"},
                      WordsCase{"n21000", 21000, "VENTUNOMILA"}, WordsCase{"n101000", 101000, "CENTOUNOMILA"},
                      WordsCase{"n999999", 999999, "NOVECENTONOVANTANOVEMILANOVECENTONOVANTANOVE"},
                      WordsCase{"n1000000", 1000000, "UNMILIONE"}, WordsCase{"n1001000", 1001000, "UNMILIONEMILLE"},
                      WordsCase{"n2000000", 2000000, "DUEMILIONI"}, WordsCase{"n1000000000", 1000000000, "UNMILIARDO"},
                      WordsCase{"n1001000000", 1001000000, "UNMILIARDOUNMILIONE"},
                      WordsCase{"n5000000000", 5000000000, "CINQUEMILIARDI"},
                      WordsCase{"largest", 999'999'999'999,
                                "NOVECENTONOVANTANOVEMILIARDINOVECENTONOVANTANOVEMILIONI"
                                "NOVECENTONOVANTANOVEMILANOVECENTONOVANTANOVE"}),
    CaseName{});

// Negative numbers share the word of 0 instead of throwing. LLONG_MIN is the edge to watch: it has
// no positive counterpart in long long, so code that negated its argument first would overflow.
INSTANTIATE_TEST_SUITE_P(BelowOne, NumeroInLettereTest,
                         ::testing::Values(WordsCase{"minus5", -5, "ZERO"}, WordsCase{"minus1", -1, "ZERO"},
                                           WordsCase{"lowest", LLONG_MIN, "ZERO"}),
                         CaseName{});

TEST(NumeroInLettereLimit, RefusesNumbersFromTenToTheTwelfth)
{
    // The first value is the smallest refused one; one less, 999'999'999'999, is the last row of
    // the larger numbers and still has words. The streamed n tells which of the three values
    // failed, as they share one test.
    for (const long long n : {1'000'000'000'000LL, 3'000'000'000'000LL, LLONG_MAX})
        EXPECT_THROW(NumeroInLettere(n), std::out_of_range) << n;
}

// Codes are plain ints. In ASCII the small letters are 97 to 122 and each capital lies 32 lower,
// so 109 becomes 77.
struct KeyCase {
    const char* name;
    int typed;
    int shown;
    friend void PrintTo(const KeyCase& row, std::ostream* os) { testing_support::printCaseName(row, os); }
};

class MaiuscoloTastoTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MaiuscoloTastoTest, TurnsOnlySmallLettersIntoCapitals)
{
    EXPECT_EQ(MaiuscoloTasto(GetParam().typed), GetParam().shown);
}

// The rows stand on both sides of each edge: 97 and 122 change, 96 and 123 do not. Enter (13) and
// backspace (8) must come through as they are, and so must 224, a small letter in Latin-1 outside
// the range a to z.
INSTANTIATE_TEST_SUITE_P(Keys, MaiuscoloTastoTest,
                         ::testing::Values(KeyCase{"small_a", 97, 65}, KeyCase{"small_m", 109, 77},
                                           KeyCase{"small_z", 122, 90}, KeyCase{"backquote", 96, 96},
                                           KeyCase{"open_brace", 123, 123}, KeyCase{"capital_A", 65, 65},
                                           KeyCase{"digit_7", 55, 55}, KeyCase{"blank", 32, 32},
                                           KeyCase{"enter", 13, 13}, KeyCase{"backspace", 8, 8},
                                           KeyCase{"a_grave", 224, 224}),
                         CaseName{});

}   // namespace
}   // namespace zelmora::numbers
