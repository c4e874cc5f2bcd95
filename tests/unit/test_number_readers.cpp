// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of typed answers: the digit filter and the lenient number reading.
#include "numbers/NumberText.h"

#include "test_number_support.h"

#include <limits>
#include <string>

namespace zelmora::numbers {
namespace {

using testing_support::CaseName;

// Two readers turn typed text into a double, and both are run over tables of the same row type.
// digitFilterValue keeps the digits and reads them as one number, while lenientNumber passes over
// blanks and reads a sign, digits, a point and an exponent until something does not fit. The same
// text can therefore give different values: "7.0" is 70 to the first and 7 to the second, and "-7"
// loses its sign in the first. Neither refuses a text: where no number is found the result is 0,
// and where it is too large it is infinite.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct ReadCase {
    const char* name;
    // A std::string and not a pointer, because the long rows are put together at run time.
    std::string text;
    double value;
    // Google Test finds this function through the row's type and uses it to describe a row, which
    // matters with texts of up to 100000 characters.
    friend void PrintTo(const ReadCase& row, std::ostream* os) { testing_support::printCaseName(row, os); }
};

std::string repeated(std::size_t count, char c)
{
    return std::string(count, c);
}

class DigitFilterTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DigitFilterTest, ReadsTheDigitsAlone)
{
    // An exact comparison, which also holds for infinity; a comparison by distance would not,
    // since infinity minus infinity is not a number.
    EXPECT_EQ(digitFilterValue(GetParam().text), GetParam().value);
}

// Texts a pupil may type for the answer 7: all but the last two read as 7.
INSTANTIATE_TEST_SUITE_P(AnswerSeven, DigitFilterTest,
                         ::testing::Values(ReadCase{"bare", "7", 7}, ReadCase{"leading_zero", "07", 7},
                                           ReadCase{"blanks_around", "  7 ", 7}, ReadCase{"letter_after", "7a", 7},
                                           ReadCase{"letter_before", "a7", 7}, ReadCase{"minus", "-7", 7},
                                           ReadCase{"seventeen", "17", 17}, ReadCase{"point_zero", "7.0", 70}),
                         CaseName{});

// No digits gives the same 0 as a typed "0", so the value alone does not tell an empty answer from
// a zero.
INSTANTIATE_TEST_SUITE_P(NoDigits, DigitFilterTest,
                         ::testing::Values(ReadCase{"empty", "", 0}, ReadCase{"letters", "abc", 0},
                                           ReadCase{"signs_and_points", " -+.,", 0},
                                           ReadCase{"fullwidth_seven", "\xEF\xBC\x97", 0},
                                           ReadCase{"arabic_indic_seven", "\xD9\xA7", 0}),
                         CaseName{});

// Only ASCII digits count; bytes of other characters never read as digits.
INSTANTIATE_TEST_SUITE_P(Utf8, DigitFilterTest,
                         ::testing::Values(ReadCase{"accent_after", "7\xC3\xA0", 7}, ReadCase{"accents_between",
                                                                                              "1\xC3\xA8"
                                                                                              "2",
                                                                                              12}),
                         CaseName{});

// Length alone does not decide: 400 zeros before a 7 still read as 7, and a 1 with 308 zeros still
// fits. 309 nines come to nearly 1e309, above the largest double of about 1.8e308, and so read as
// infinite.
INSTANTIATE_TEST_SUITE_P(LongRuns, DigitFilterTest,
                         ::testing::Values(ReadCase{"many_leading_zeros", repeated(400, '0') + "7", 7},
                                           ReadCase{"largest_power_of_ten", "1" + repeated(308, '0'), 1e308},
                                           ReadCase{"nines_309", repeated(309, '9'), kInfinity},
                                           ReadCase{"digits_400", repeated(400, '9'), kInfinity},
                                           ReadCase{"digits_100000", repeated(100000, '5'), kInfinity}),
                         CaseName{});

class LenientNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LenientNumberTest, ReadsTheNumberAtTheStart)
{
    // Digits and exponent have to be weighed together before the range is judged: 400 zeros after
    // the point, then 1e400, is 10^-401 times 10^400, so 0.1, although the digits alone would be
    // too small for a double.
    EXPECT_EQ(lenientNumber(GetParam().text), GetParam().value);
}

// Texts typed for 17 on the number value check: the first five read as 17, the others do not.
INSTANTIATE_TEST_SUITE_P(AnswerSeventeen, LenientNumberTest,
                         ::testing::Values(ReadCase{"bare", "17", 17}, ReadCase{"blank_inside", "1 7", 17},
                                           ReadCase{"comma", "17,5", 17}, ReadCase{"plus", "+17", 17},
                                           ReadCase{"letters_after", "17abc", 17}, ReadCase{"point", "17.5", 17.5},
                                           ReadCase{"minus", "-17", -17}, ReadCase{"letters", "abc", 0},
                                           ReadCase{"letter_before", "a17", 0}),
                         CaseName{});

// Blanks are passed over wherever they stand, not just at the ends: "1 e 2" is 100 and "- 5" is
// -5. Tabs and line ends count as blanks too.
INSTANTIATE_TEST_SUITE_P(Blanks, LenientNumberTest,
                         ::testing::Values(ReadCase{"empty", "", 0}, ReadCase{"only_blanks", "  \t ", 0},
                                           ReadCase{"tab_lf_cr_inside", "\t1\n7\r", 17},
                                           ReadCase{"between_sign_and_digits", "- 5", -5},
                                           ReadCase{"around_exponent", "1 e 2", 100},
                                           ReadCase{"around_point", "1 . 5", 1.5}),
                         CaseName{});

// Reading ends at the first character that cannot continue the number, and what came before it
// stands: "1.2.3" gives 1.2 and "2e1x" gives 20. If no digit came before the stop the result is 0,
// as in "--1", where the second sign ends it. A digit on one side of the point is enough, so ".5"
// and "7." both count.
INSTANTIATE_TEST_SUITE_P(Stops, LenientNumberTest,
                         ::testing::Values(ReadCase{"second_point", "1.2.3", 1.2}, ReadCase{"minus_inside", "1-2", 1},
                                           ReadCase{"two_signs", "--1", 0}, ReadCase{"mixed_signs", "+-1", 0},
                                           ReadCase{"point_alone", ".", 0}, ReadCase{"sign_alone", "-", 0},
                                           ReadCase{"exponent_alone", "e5", 0}, ReadCase{"leading_point", ".5", 0.5},
                                           ReadCase{"minus_leading_point", "-.5", -0.5},
                                           ReadCase{"trailing_point", "7.", 7}, ReadCase{"point_zero", "7.0", 7},
                                           ReadCase{"letter_after_exponent", "2e1x", 20}),
                         CaseName{});

// The letter d marks an exponent just as e does, in either case, so "1D-2" is 0.01. An exponent
// without digits is dropped and the number before it kept, so "1e+" is 1. Exponents are whole
// numbers: "1e1.5" stops at the point and gives 10.
INSTANTIATE_TEST_SUITE_P(
    Exponents, LenientNumberTest,
    ::testing::Values(ReadCase{"small_e", "1e3", 1000}, ReadCase{"capital_E", "1E3", 1000},
                      ReadCase{"small_d", "1d3", 1000}, ReadCase{"capital_D_negative", "1D-2", 0.01},
                      ReadCase{"plus_exponent", "2.5e+1", 25}, ReadCase{"no_exponent_digits", "1e", 1},
                      ReadCase{"exponent_sign_only", "1e+", 1}, ReadCase{"point_in_exponent", "1e1.5", 10}),
    CaseName{});

// Beyond a double's range: infinite or zero, never undefined.
INSTANTIATE_TEST_SUITE_P(OutOfRange, LenientNumberTest,
                         ::testing::Values(ReadCase{"huge_exponent", "1e400", kInfinity},
                                           ReadCase{"huge_negative", "-1e400", -kInfinity},
                                           ReadCase{"tiny_exponent", "1e-400", 0},
                                           ReadCase{"endless_exponent", "1e99999999999999999999999", kInfinity},
                                           ReadCase{"endless_negative_exponent", "1e-99999999999999999999999", 0},
                                           ReadCase{"digits_400", repeated(400, '9'), kInfinity},
                                           ReadCase{"scaled_back_into_range", "0." + repeated(400, '0') + "1e400", 0.1},
                                           ReadCase{"largest_power_of_ten", "1" + repeated(308, '0'), 1e308}),
                         CaseName{});

}   // namespace
}   // namespace zelmora::numbers
