// SPDX-License-Identifier: GPL-3.0-or-later
// The four checks of a typed answer, as the exercise screens judge the text of their box.
#include "exercises/AnswerCheckLogic.h"

#include "test_number_support.h"

#include <string>

namespace zelmora {
namespace {

using numbers::testing_support::CaseName;

struct CheckCase {
    const char* name;
    AnswerCheck check;
    std::string typed;
    double expected;
    long long numero;
    bool right;
    friend void PrintTo(const CheckCase& row, std::ostream* os) { numbers::testing_support::printCaseName(row, os); }
};

class AnswerCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(AnswerCheckTest, JudgesTheTypedText)
{
    const CheckCase& row = GetParam();
    EXPECT_EQ(typedAnswerIsRight(row.check, row.typed, row.expected, row.numero), row.right);
}

// The digit filter: every digit of the text counts, wherever it stands; nothing else does.
INSTANTIATE_TEST_SUITE_P(Standard, AnswerCheckTest,
                         ::testing::Values(CheckCase{"bare", AnswerCheck::Standard, "12", 12, 0, true},
                                           CheckCase{"letters_around", AnswerCheck::Standard, "a1b2", 12, 0, true},
                                           CheckCase{"minus_dropped", AnswerCheck::Standard, "-12", 12, 0, true},
                                           CheckCase{"point_is_not_a_point", AnswerCheck::Standard, "1.2", 1.2, 0,
                                                     false},
                                           CheckCase{"other_number", AnswerCheck::Standard, "13", 12, 0, false},
                                           CheckCase{"empty_is_zero", AnswerCheck::Standard, "", 0, 0, true},
                                           CheckCase{"words_not_read", AnswerCheck::Standard, "DODICI", 12, 12, false}),
                         CaseName{});

// The number at the start of the text; what follows it does not count.
INSTANTIATE_TEST_SUITE_P(NumberValue, AnswerCheckTest,
                         ::testing::Values(CheckCase{"blanks_around", AnswerCheck::NumberValue, "  12 ", 12, 0, true},
                                           CheckCase{"letters_after", AnswerCheck::NumberValue, "12a3", 12, 0, true},
                                           CheckCase{"letter_before", AnswerCheck::NumberValue, "a12", 12, 0, false},
                                           CheckCase{"decimal_point", AnswerCheck::NumberValue, "1.2e1", 12, 0, true},
                                           CheckCase{"minus_kept", AnswerCheck::NumberValue, "-12", 12, 0, false}),
                         CaseName{});

INSTANTIATE_TEST_SUITE_P(RawValue, AnswerCheckTest,
                         ::testing::Values(CheckCase{"empty_is_zero", AnswerCheck::RawValue, "", 0, 0, true},
                                           CheckCase{"tab_before", AnswerCheck::RawValue, "\t7", 7, 0, true},
                                           CheckCase{"comma_ends_it", AnswerCheck::RawValue, "7,5", 7.5, 0, false}),
                         CaseName{});

// The words of `numero`, blanks around them allowed; the expected number in digits plays no part.
INSTANTIATE_TEST_SUITE_P(Words, AnswerCheckTest,
                         ::testing::Values(CheckCase{"capitals", AnswerCheck::Words, "DICIASSETTE", 0, 17, true},
                                           CheckCase{"blanks_around", AnswerCheck::Words, " DICIASSETTE  ", 0, 17,
                                                     true},
                                           CheckCase{"small_letters", AnswerCheck::Words, "diciassette", 17, 17, false},
                                           CheckCase{"blank_inside", AnswerCheck::Words, "DICIAS SETTE", 0, 17, false},
                                           CheckCase{"digits", AnswerCheck::Words, "17", 17, 17, false},
                                           CheckCase{"other_number", AnswerCheck::Words, "DICIOTTO", 0, 17, false},
                                           CheckCase{"zero", AnswerCheck::Words, "ZERO", 0, 0, true}),
                         CaseName{});

// The screens answered by clicking judge in their buttons: a typed text is never right there.
INSTANTIATE_TEST_SUITE_P(Buttons, AnswerCheckTest,
                         ::testing::Values(CheckCase{"digits", AnswerCheck::Buttons, "7", 7, 7, false},
                                           CheckCase{"empty", AnswerCheck::Buttons, "", 0, 0, false}),
                         CaseName{});

}   // namespace
}   // namespace zelmora
