// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises of the number-representation screens, without widgets.
#include "exercises/representation/RepresentationLogic.h"
#include "numbers/TensUnits.h"
#include "random/Random.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

using namespace zelmora;
using namespace zelmora::representation;
using namespace zelmora::numbers;

namespace {

// A number with its expected split, tens first: 17 is {1, 7} and 20 is {2, 0}.
struct SplitCase {
    int numero;
    TensAndUnits parts;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, TakesATenWhileMoreThanNineIsLeft)
{
    const SplitCase& c = GetParam();
    EXPECT_EQ(splitTensUnits(c.numero), c.parts);
    // Putting the parts back together must give the starting number, so the split loses nothing.
    EXPECT_EQ(valueOf(c.parts), c.numero);
}

// The cases sit on both sides of each change of tens: 9 stays all units, 10 becomes one ten with
// no units, and 20 gives up a ten twice, 20 to 10 to 0.
INSTANTIATE_TEST_SUITE_P(UpToTwenty, SplitTest,
                         ::testing::Values(SplitCase{0, {0, 0}}, SplitCase{1, {0, 1}}, SplitCase{9, {0, 9}},
                                           SplitCase{10, {1, 0}}, SplitCase{11, {1, 1}}, SplitCase{17, {1, 7}},
                                           SplitCase{19, {1, 9}}, SplitCase{20, {2, 0}}));

// One number with the form it is shown in, the form asked for, and the two exact texts expected,
// blanks included.
struct WrittenCase {
    int numero;
    WrittenForm shown;
    WrittenForm asked;
    const char* question;
    const char* solution;
};

class WrittenTest : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenTest, QuestionAndSolvedText)
{
    const WrittenCase& c = GetParam();
    const WrittenExercise exercise = writtenExercise(c.numero, c.shown, c.asked);
    // Blanks count here: the question keeps its leading and trailing ones, while the solution
    // drops them before adding the equals sign and the answer. For 10, " 1 da   " becomes "1 da =
    // 10", but the gap inside "1 da    7 u" stays.
    EXPECT_EQ(exercise.question, c.question);
    EXPECT_EQ(exercise.solution, c.solution);
}

using enum WrittenForm;
INSTANTIATE_TEST_SUITE_P(ThreeScreens, WrittenTest,
                         ::testing::Values(
                             // Words to digits.
                             WrittenCase{17, Words, Digits, "DICIASSETTE", "DICIASSETTE = 17"},
                             WrittenCase{20, Words, Digits, "VENTI", "VENTI = 20"},
                             WrittenCase{1, Words, Digits, "UNO", "UNO = 1"},
                             // Digits (signed form) to words.
                             WrittenCase{17, Digits, Words, " 17", "17 = DICIASSETTE"},
                             WrittenCase{18, Digits, Words, " 18", "18 = DICIOTTO"},
                             // Tens and units to digits: a part only when it is not empty.
                             WrittenCase{17, TensUnits, Digits, " 1 da    7 u", "1 da    7 u = 17"},
                             WrittenCase{11, TensUnits, Digits, " 1 da    1 u", "1 da    1 u = 11"},
                             WrittenCase{10, TensUnits, Digits, " 1 da   ", "1 da = 10"},
                             WrittenCase{20, TensUnits, Digits, " 2 da   ", "2 da = 20"},
                             WrittenCase{7, TensUnits, Digits, " 7 u", "7 u = 7"}));

// A range, the random value fed to it, and the number that must come out.
struct RangeCase {
    NumberRange range;
    double r;
    int numero;
};

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTest, ExtremesOfR)
{
    const RangeCase& c = GetParam();
    // Only one value is scripted, since a number takes a single draw from its range.
    ScriptedRandom random{c.r};
    EXPECT_EQ(drawNumero(random, c.range), c.numero);
}

constexpr double kJustBelowOne = 0.9999999999999999;
// Value 0.0 must give the lowest number and the one just below 1 the highest, so both ends are
// included. The ranges differ at the ends: 0 to 19 for building the drawing, 0 to 20 for building
// the abacus, and 1 to 20 for the shown number, which leaves out zero.
INSTANTIATE_TEST_SUITE_P(
    ThreeRanges, RangeTest,
    ::testing::Values(RangeCase{kBuildDrawingRange, 0.0, 0}, RangeCase{kBuildDrawingRange, kJustBelowOne, 19},
                      RangeCase{kBuildAbacusRange, 0.0, 0}, RangeCase{kBuildAbacusRange, kJustBelowOne, 20},
                      RangeCase{kShownNumberRange, 0.0, 1}, RangeCase{kShownNumberRange, kJustBelowOne, 20}));

}   // namespace
