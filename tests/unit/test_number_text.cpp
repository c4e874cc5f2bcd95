// SPDX-License-Identifier: GPL-3.0-or-later
// Written forms of numbers and blank trimming.
#include "numbers/NumberText.h"

#include "test_number_support.h"

namespace zelmora::numbers {
namespace {

using testing_support::CaseName;

// Checks the two written forms of a number, Str and P, and the trimming done by trimBlanks, each
// against a table of case rows. GoogleTest runs a TEST_P body once per row of its fixture's table
// and CaseName supplies the test's name, so row names must differ within a table.
struct FormCase {
    const char* name;
    long long number;
    const char* signedForm;
    const char* plainForm;
    // GoogleTest finds this friend by argument-dependent lookup; without it a failing row would be
    // printed as raw bytes.
    friend void PrintTo(const FormCase& row, std::ostream* os) { testing_support::printCaseName(row, os); }
};

class WrittenFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(WrittenFormTest, SignedFormHasASignPositionPlainFormHasNot)
{
    // The signed form keeps a blank where a minus would stand: 7 gives " 7", but -3 gives "-3" in
    // both forms.
    EXPECT_EQ(Str(GetParam().number), GetParam().signedForm);
    EXPECT_EQ(P(GetParam().number), GetParam().plainForm);
}

INSTANTIATE_TEST_SUITE_P(Numbers, WrittenFormTest,
                         ::testing::Values(FormCase{"zero", 0, " 0", "0"}, FormCase{"seven", 7, " 7", "7"},
                                           FormCase{"twelve", 12, " 12", "12"}, FormCase{"minus3", -3, "-3", "-3"},
                                           FormCase{"most", 32767, " 32767", "32767"}),
                         CaseName{});

struct TrimCase {
    const char* name;
    const char* text;
    const char* trimmed;
    friend void PrintTo(const TrimCase& row, std::ostream* os) { testing_support::printCaseName(row, os); }
};

class TrimBlanksTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimBlanksTest, DropsOuterBlanksOnly)
{
    EXPECT_EQ(trimBlanks(GetParam().text), GetParam().trimmed);
}

// Only the space counts as a blank, so the tab row comes back unchanged; a text of blanks alone
// shrinks to an empty one.
INSTANTIATE_TEST_SUITE_P(Texts, TrimBlanksTest,
                         ::testing::Values(TrimCase{"bare", "UNO", "UNO"}, TrimCase{"around", "  UNO ", "UNO"},
                                           TrimCase{"inner_kept", " VENT UNO ", "VENT UNO"},
                                           TrimCase{"only_blanks", "   ", ""}, TrimCase{"empty", "", ""},
                                           TrimCase{"tabs_are_not_blanks", "\tUNO\t", "\tUNO\t"}),
                         CaseName{});

}   // namespace
}   // namespace zelmora::numbers
