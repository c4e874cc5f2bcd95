// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises of the arithmetic drills as plain functions: the draws of every screen at the
// extremes of r and over their whole range, the question forms and their texts, the worksheet
// kinds, and the number of Form20 that never repeats the last one answered right.
#include "exercises/arithmetic/AdditionLogic.h"
#include "exercises/arithmetic/Compose20Logic.h"
#include "exercises/arithmetic/SubtractionLogic.h"
#include "support/ScriptedRandom.h"
#include "unit/test_sheet_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <utility>

using namespace zelmora;
using namespace zelmora::arithmetic;
using worksheets::sheet_testing::dots;

namespace {

// The two ends of the range of r, which includes 0 but not 1. The upper one is the double just
// below 1, where a rounding slip in a draw would give a value past the last.
constexpr double kLowest = 0.0;
constexpr double kHighest = 0.9999999999999999;

// The r for a draw of n values starting at k that should give `value`, which must lie from k to k
// + n - 1. It aims at the middle of the slot, as ScriptedRandom::pushDraw() does: slot(12, 17, 4)
// is 8.5 / 17 = 0.5, half a slot away from both 11 and 13.
double slot(int value, int n, int k = 0)
{
    return (value - k + 0.5) / n;
}

// Runs `f` on exactly the scripted values: every one used, none more.
template <class F>
auto onDraws(std::initializer_list<double> rs, F f)
{
    ScriptedRandom random(rs);
    auto result = f(random);
    // Both checks are needed: a function that draws too much also leaves nothing over, and one
    // that draws too little never runs dry. They are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_FALSE(random.ranDry()) << "more draws than scripted";
    EXPECT_EQ(random.remaining(), 0u) << "fewer draws than scripted";
    return result;
}

// r values that reach every slot of every draw of up to 21 values, plus both extremes.
std::vector<double> sweep()
{
    std::vector<double> rs{kLowest, kHighest};
    // With n values a slot is 1/n wide and the points are 1/420 apart, so even a draw of 21 values
    // gets 20 points in each slot.
    for (int i = 0; i < 420; ++i) rs.push_back((i + 0.5) / 420);
    return rs;
}

// --- additions --------------------------------------------------------------------------------

struct AddendsCase {
    const char* screen;
    AddendsDraw drawAddends;
    // Handed out in this order, so r1 decides what the screen draws first, whichever addend or sum
    // that is.
    double r1, r2;
    int a, b;
    // How many of the two r values the screen uses up; 1 only where a single draw is enough.
    int draws;
};

class AddendsDrawTest : public ::testing::TestWithParam<AddendsCase> {};

// The source is scripted by hand rather than through onDraws(), which would report the value that
// a screen with a single draw leaves over.
TEST_P(AddendsDrawTest, GivesTheDocumentedAddends)
{
    const AddendsCase& c = GetParam();
    ScriptedRandom random{c.r1, c.r2};
    const Addends got = c.drawAddends(random);
    EXPECT_EQ(got.a, c.a);
    EXPECT_EQ(got.b, c.b);
    // Two values were scripted, so what is left tells how many were drawn: Form24 leaves one, and
    // 2 - 1 = 1.
    EXPECT_EQ(2 - int(random.remaining()), c.draws);
}

// In Form21 the second draw has as many values as the sum, which keeps A at 1 or more: sum 12 and
// B 5 give 7 + 5, and sum 20 with the highest B gives 1 + 19. In Form25 the addends are 10 + p and
// k - p: k 6 and p 2 give 12 + 4, and k 10 with p 9 gives 19 + 1.
INSTANTIATE_TEST_SUITE_P(Extremes, AddendsDrawTest,
                         ::testing::Values(
                             // Form21: the sum first, then B; the smallest sum is 4, A is never 0.
                             AddendsCase{"Form21 lowest", drawAnyAddends, kLowest, kLowest, 4, 0, 2},
                             AddendsCase{"Form21 highest", drawAnyAddends, kHighest, kHighest, 1, 19, 2},
                             AddendsCase{"Form21 sum 20, B 0", drawAnyAddends, kHighest, kLowest, 20, 0, 2},
                             AddendsCase{"Form21 7 + 5", drawAnyAddends, slot(12, 17, 4), slot(5, 12), 7, 5, 2},
                             // Form23: B first, then A.
                             AddendsCase{"Form23 lowest", drawAddendsWithinTen, kLowest, kLowest, 0, 0, 2},
                             AddendsCase{"Form23 highest", drawAddendsWithinTen, kHighest, kHighest, 10, 10, 2},
                             AddendsCase{"Form23 B then A", drawAddendsWithinTen, slot(3, 11), slot(8, 11), 8, 3, 2},
                             // Form24: one draw, A is 10.
                             AddendsCase{"Form24 lowest", drawTenPlusAddend, kLowest, kLowest, 10, 0, 1},
                             AddendsCase{"Form24 highest", drawTenPlusAddend, kHighest, kLowest, 10, 10, 1},
                             // Form25: k, then p from 0 to k - 1; with k = 0 the second draw still happens.
                             AddendsCase{"Form25 k 0", drawAddendFromTen, kLowest, kHighest, 10, 0, 2},
                             AddendsCase{"Form25 highest", drawAddendFromTen, kHighest, kHighest, 19, 1, 2},
                             AddendsCase{"Form25 k 10, p 0", drawAddendFromTen, kHighest, kLowest, 10, 10, 2},
                             AddendsCase{"Form25 k 6, p 2", drawAddendFromTen, slot(6, 11), slot(2, 6), 12, 4, 2}),
                         [](const auto& info) {
                             // GoogleTest accepts no blanks or signs in a test name, so each
                             // becomes an underscore: "Form21 7 + 5" turns into Form21_7___5.
                             // Names must stay different after this change, or the suite will not
                             // register. The cast is there because isalnum() is undefined for
                             // negative values.
                             std::string name = info.param.screen;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// Every pair of r values over a fine sweep stays inside the documented ranges, and every
// documented value comes up.
struct AddendsRange {
    AddendsDraw drawAddends;
    // Checked on each draw, so a pair out of range is reported with its numbers; `everyPair` is
    // compared once at the end and catches the pairs that never came up.
    std::function<bool(const Addends&)> allowed;
    std::set<std::pair<int, int>> everyPair;
};

// Builds the expected pairs by trying all addends from 0 to 20, without using the draws under
// test. For Form23 the sum limits of 0 and 20 exclude nothing and `keep` leaves 11 x 11 = 121
// pairs.
std::set<std::pair<int, int>> pairs(int sumFrom, int sumTo, const std::function<bool(int a, int b)>& keep)
{
    std::set<std::pair<int, int>> all;
    for (int a = 0; a <= 20; ++a)
        for (int b = 0; b <= 20; ++b)
            if (a + b >= sumFrom && a + b <= sumTo && keep(a, b)) all.insert({a, b});
    return all;
}

// The rule of each screen is written twice, as a predicate and as a set of pairs; a change to a
// range must be made in both. Form25 allows B = 0 only beside A = 10, the case of k = 0.
TEST(AddendsRanges, EveryDrawStaysInItsRangeAndReachesItAll)
{
    const std::vector<std::pair<const char*, AddendsRange>> ranges{
        {"Form21",
         {drawAnyAddends, [](const Addends& x) { return x.sum() >= 4 && x.sum() <= 20 && x.a >= 1 && x.b >= 0; },
          pairs(4, 20, [](int a, int) { return a >= 1; })}},
        {"Form23",
         {drawAddendsWithinTen, [](const Addends& x) { return x.a >= 0 && x.a <= 10 && x.b >= 0 && x.b <= 10; },
          pairs(0, 20, [](int a, int b) { return a <= 10 && b <= 10; })}},
        {"Form24",
         {drawTenPlusAddend, [](const Addends& x) { return x.a == 10 && x.b >= 0 && x.b <= 10; },
          pairs(10, 20, [](int a, int) { return a == 10; })}},
        {"Form25",
         {drawAddendFromTen,
          [](const Addends& x) { return x.sum() >= 10 && x.sum() <= 20 && x.a >= 10 && (x.b >= 1 || x.a == 10); },
          pairs(10, 20, [](int a, int b) { return a >= 10 && (b >= 1 || a == 10); })}},
    };
    const std::vector<double> rs = sweep();
    for (const auto& [screen, range] : ranges) {
        std::set<std::pair<int, int>> seen;
        for (double r1 : rs)
            for (double r2 : rs) {
                // A new source for each pair of r values, so that a value left unused by one draw
                // cannot slip into the next. Form24 leaves r2 over each time, which is why the
                // remainder is not checked here.
                ScriptedRandom random{r1, r2};
                const Addends x = range.drawAddends(random);
                EXPECT_TRUE(range.allowed(x)) << screen << ": " << x.a << " + " << x.b;
                seen.insert({x.a, x.b});
            }
        // Comparing whole sets shows a missing pair as well as an extra one.
        EXPECT_EQ(seen, range.everyPair) << screen;
    }
}

struct AdditionFormCase {
    int tipoEsercizio;
    // The r values the type should use up; empty when it has a single form and must not draw at
    // all.
    std::vector<double> rs;
    AdditionForm form;
};

// The type sets the size of the draw: none for kFindSum, one of two for kFindAddend, one of three
// for kMixed. The same r can therefore mean different forms: the highest gives the second of two
// or the third of three, FirstMissing in both cases.
TEST(AdditionForms, EachTypeDrawsItsForms)
{
    const std::vector<AdditionFormCase> cases{
        {kFindSum, {}, AdditionForm::Sum},
        {kFindAddend, {slot(1, 2, 1)}, AdditionForm::SecondMissing},
        {kFindAddend, {slot(2, 2, 1)}, AdditionForm::FirstMissing},
        {kFindAddend, {kLowest}, AdditionForm::SecondMissing},
        {kFindAddend, {kHighest}, AdditionForm::FirstMissing},
        {kMixed, {kLowest}, AdditionForm::Sum},
        {kMixed, {slot(2, 3, 1)}, AdditionForm::SecondMissing},
        {kMixed, {kHighest}, AdditionForm::FirstMissing},
    };
    for (const AdditionFormCase& c : cases) {
        ScriptedRandom random;
        // Pushed one by one because the number of values varies, and onDraws() takes only a list
        // written out in the call.
        for (double r : c.rs) random.push(r);
        EXPECT_EQ(drawAdditionForm(random, c.tipoEsercizio), c.form) << "type " << c.tipoEsercizio;
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_FALSE(random.ranDry()) << "type " << c.tipoEsercizio << " drew more than its form";
    }
}

struct AdditionTextCase {
    Addends addends;
    AdditionForm form;
    const char* question;
    int risultato;
    const char* soluzione;
};

// Both missing forms ask for the second addend. FirstMissing swaps the places: 7 and 5 become ___
// + 7 = 12 with 5 as the answer, and the solved text keeps that swapped order, 5 + 7 = 12. The
// rows with 0 and 10 cover the ends, where the answer itself may be 0.
TEST(AdditionTexts, QuestionExpectedAnswerAndSolvedText)
{
    const std::vector<AdditionTextCase> cases{
        {{7, 5}, AdditionForm::Sum, "·7·+··5·=·_________", 12, "·7·+··5·=··12"},
        {{7, 5}, AdditionForm::SecondMissing, "·7·+·________·=··12", 5, "·7·+··5·=··12"},
        {{7, 5}, AdditionForm::FirstMissing, "·________·+··7·=··12", 5, "·5·+··7·=··12"},
        {{4, 0}, AdditionForm::Sum, "·4·+··0·=·_________", 4, "·4·+··0·=··4"},
        {{0, 0}, AdditionForm::Sum, "·0·+··0·=·_________", 0, "·0·+··0·=··0"},
        {{10, 0}, AdditionForm::SecondMissing, "·10·+·________·=··10", 0, "·10·+··0·=··10"},
        {{10, 5}, AdditionForm::FirstMissing, "·________·+··10·=··15", 5, "·5·+··10·=··15"},
        {{10, 10}, AdditionForm::Sum, "·10·+··10·=·_________", 20, "·10·+··10·=··20"},
    };
    for (const AdditionTextCase& c : cases) {
        const ArithmeticExercise e = additionExercise(c.addends, c.form);
        EXPECT_EQ(e.question, dots(c.question));
        EXPECT_EQ(e.risultato, c.risultato) << c.question;
        EXPECT_EQ(e.soluzione, dots(c.soluzione));
        // `numero` is the sum whatever the form asks for, so it differs from `risultato` when an
        // addend is missing.
        EXPECT_EQ(e.numero, c.addends.sum()) << c.question;
    }
}

// The values stand for sum 12, B 5 and form 3 of 3. Drawn in another order they would give another
// exercise: the first r is 0.5, which as a form would be SecondMissing. Scripts in other tests
// depend on this order too when they use the same draws.
TEST(AdditionExercise, DrawsTheAddendsBeforeTheForm)
{
    const ArithmeticExercise e = onDraws({slot(12, 17, 4), slot(5, 12), slot(3, 3, 1)},
                                         [](Random& r) { return newAddition(r, drawAnyAddends, kMixed); });
    EXPECT_EQ(e.question, dots("·________·+··7·=··12"));
    EXPECT_EQ(e.risultato, 5);
    EXPECT_EQ(e.numero, 12);
}

// kMixed shares kind 6 with kFindAddend, although some of the exercises it draws are plain sums.
TEST(AdditionSheets, SumsPrintKindFiveTheOtherTypesKindSix)
{
    EXPECT_EQ(additionSheetKind(kFindSum), 5);
    EXPECT_EQ(additionSheetKind(kFindAddend), 6);
    EXPECT_EQ(additionSheetKind(kMixed), 6);
}

// --- subtractions -----------------------------------------------------------------------------

struct SubtractionCase {
    const char* screen;
    SubtractionDraw drawNumbers;
    double r1, r2;
    // The number subtracted from and the number subtracted, in that order, whichever the screen
    // draws first.
    int m, s;
};

// Form26 and Form27 draw the difference and add it to S: S 5 and D 7 give 12 - 5. In Form27 an S
// of 20 leaves only D = 0, so the last two rows agree although their second r differs.
TEST(SubtractionDraws, GiveTheDocumentedNumbers)
{
    const std::vector<SubtractionCase> cases{
        // Form22: M first, then S from 1 to M: never a subtrahend of 0.
        {"Form22", drawAnySubtraction, kLowest, kLowest, 1, 1},
        {"Form22", drawAnySubtraction, kHighest, kHighest, 20, 20},
        {"Form22", drawAnySubtraction, kHighest, kLowest, 20, 1},
        {"Form22", drawAnySubtraction, slot(12, 20, 1), slot(5, 12, 1), 12, 5},
        // Form26: S first, then D.
        {"Form26", drawSubtrahendWithinTen, kLowest, kLowest, 0, 0},
        {"Form26", drawSubtrahendWithinTen, kHighest, kHighest, 20, 10},
        {"Form26", drawSubtrahendWithinTen, kHighest, kLowest, 10, 10},
        {"Form26", drawSubtrahendWithinTen, slot(5, 11), slot(7, 11), 12, 5},
        // Form27: S from 10 to 20, then D up to 20 - S.
        {"Form27", drawSubtrahendFromTen, kLowest, kLowest, 10, 10},
        {"Form27", drawSubtrahendFromTen, kLowest, kHighest, 20, 10},
        {"Form27", drawSubtrahendFromTen, kHighest, kHighest, 20, 20},
        {"Form27", drawSubtrahendFromTen, kHighest, kLowest, 20, 20},
    };
    for (const SubtractionCase& c : cases) {
        // onDraws() also proves that each screen takes exactly two values, even Form27 at S = 20,
        // where the second draw has one possible result.
        const Subtraction x = onDraws({c.r1, c.r2}, c.drawNumbers);
        EXPECT_EQ(x.m, c.m) << c.screen << " " << c.r1 << ", " << c.r2;
        EXPECT_EQ(x.s, c.s) << c.screen << " " << c.r1 << ", " << c.r2;
    }
}

// Here the expected set is built from the same predicate that checks each draw, so a range is
// written only once. It gives 210 pairs for Form22, 121 for Form26 and 66 for Form27.
TEST(SubtractionRanges, EveryDrawStaysInItsRangeAndReachesItAll)
{
    const std::vector<std::tuple<const char*, SubtractionDraw, std::function<bool(int m, int s)>>> ranges{
        {"Form22", drawAnySubtraction, [](int m, int s) { return m >= 1 && m <= 20 && s >= 1 && s <= m; }},
        {"Form26", drawSubtrahendWithinTen,
         [](int m, int s) { return s >= 0 && s <= 10 && m - s >= 0 && m - s <= 10; }},
        {"Form27", drawSubtrahendFromTen, [](int m, int s) { return s >= 10 && s <= 20 && m >= s && m <= 20; }},
    };
    const std::vector<double> rs = sweep();
    for (const auto& [screen, drawNumbers, allowed] : ranges) {
        std::set<std::pair<int, int>> seen, every;
        // The loops must cover all numbers a screen can give; a screen going past 20 would need
        // larger bounds here.
        for (int m = 0; m <= 20; ++m)
            for (int s = 0; s <= 20; ++s)
                if (allowed(m, s)) every.insert({m, s});
        for (double r1 : rs)
            for (double r2 : rs) {
                ScriptedRandom random{r1, r2};
                const Subtraction x = drawNumbers(random);
                EXPECT_TRUE(allowed(x.m, x.s)) << screen << ": " << x.m << " - " << x.s;
                seen.insert({x.m, x.s});
            }
        EXPECT_EQ(seen, every) << screen;
    }
}

// With true the script is empty, so a single draw would fail the test. With false there are three
// equal slots, reached by the lowest r, the middle of the second slot (0.5) and the highest r.
TEST(SubtractionForms, FindingTheDifferenceDrawsNothingTheOtherTypeDrawsOneOfThree)
{
    EXPECT_EQ(onDraws({}, [](Random& r) { return drawSubtractionForm(r, true); }), SubtractionForm::Difference);
    const std::vector<std::pair<double, SubtractionForm>> cases{
        {kLowest, SubtractionForm::SubtrahendMissing},
        {slot(2, 3, 1), SubtractionForm::SubtrahendLast},
        {kHighest, SubtractionForm::MinuendMissing},
    };
    for (const auto& [r, form] : cases)
        EXPECT_EQ(onDraws({r}, [](Random& random) { return drawSubtractionForm(random, false); }), form) << r;
}

struct SubtractionTextCase {
    Subtraction numbers;
    SubtractionForm form;
    const char* question;
    int risultato;
    const char* soluzione;
};

// 12 - 5 leaves 7, and the forms hide different parts: 12 - ___ = 7 asks for 5, ___ - 7 = 5 asks
// for 12. SubtrahendLast and MinuendMissing put the difference in the place of the subtrahend, so
// 12 - 7 = ___ has 5 as its answer, not 7.
TEST(SubtractionTexts, QuestionExpectedAnswerAndSolvedText)
{
    const std::vector<SubtractionTextCase> cases{
        {{12, 5}, SubtractionForm::Difference, "·12·-··5·=·_________", 7, "·12·-··5·=··7"},
        {{12, 5}, SubtractionForm::SubtrahendMissing, "·12·-·________·=··7", 5, "·12·-··5·=··7"},
        {{12, 5}, SubtractionForm::SubtrahendLast, "·12·-··7·=·________··", 5, "·12·-··7·=··5"},
        {{12, 5}, SubtractionForm::MinuendMissing, "_____·-··7·=··5", 12, "·12·-··7·=··5"},
        {{1, 1}, SubtractionForm::Difference, "·1·-··1·=·_________", 0, "·1·-··1·=··0"},
        {{0, 0}, SubtractionForm::Difference, "·0·-··0·=·_________", 0, "·0·-··0·=··0"},
        {{20, 20}, SubtractionForm::Difference, "·20·-··20·=·_________", 0, "·20·-··20·=··0"},
        {{20, 20}, SubtractionForm::MinuendMissing, "_____·-··0·=··20", 20, "·20·-··0·=··20"},
    };
    for (const SubtractionTextCase& c : cases) {
        const ArithmeticExercise e = subtractionExercise(c.numbers, c.form);
        EXPECT_EQ(e.question, dots(c.question));
        EXPECT_EQ(e.risultato, c.risultato) << c.question;
        EXPECT_EQ(e.soluzione, dots(c.soluzione));
        // `numero` is the minuend in each form; only MinuendMissing has it as the expected answer
        // as well.
        EXPECT_EQ(e.numero, c.numbers.m) << c.question;
    }
}

// The values stand for M 12, S 5 out of 12 and form 2 of 3, SubtrahendLast. The second slot is
// computed with 12 because the size of that draw is the M just drawn; changing M in the script
// means changing that size too.
TEST(SubtractionExercise, DrawsTheNumbersBeforeTheForm)
{
    const ArithmeticExercise e = onDraws({slot(12, 20, 1), slot(5, 12, 1), slot(2, 3, 1)},
                                         [](Random& r) { return newSubtraction(r, drawAnySubtraction, false); });
    EXPECT_EQ(e.question, dots("·12·-··7·=·________··"));
    EXPECT_EQ(e.risultato, 5);
    EXPECT_EQ(e.numero, 12);
}

TEST(SubtractionSheets, DifferencesPrintKind26TheOtherType28)
{
    EXPECT_EQ(subtractionSheetKind(true), 26);
    EXPECT_EQ(subtractionSheetKind(false), 28);
}

// --- compose 20 -------------------------------------------------------------------------------

struct AddendoCase {
    double r;
    // The number last answered right. 0 rules nothing out in the draw, which gives 1 to 20.
    int addendoPrecedente;
    int addendo;
};

// A draw that hits the previous number steps down by one instead of drawing again: 7 after 7
// becomes 6, 20 after 20 becomes 19, and 1 after 1 becomes 0. One r is therefore always enough,
// and onDraws() would report a second draw.
TEST(Compose20Draw, NeverTheNumberLastAnsweredRight)
{
    const std::vector<AddendoCase> cases{
        {kLowest, 0, 1},        {kHighest, 0, 20},      {slot(7, 20, 1), 0, 7},
        {slot(7, 20, 1), 7, 6}, {slot(7, 20, 1), 8, 7}, {kLowest, 1, 0},   // the only way to 0
        {kHighest, 20, 19},
    };
    for (const AddendoCase& c : cases)
        EXPECT_EQ(onDraws({c.r}, [&c](Random& r) { return drawAddendo(r, c.addendoPrecedente); }), c.addendo)
            << "r " << c.r << ", previous " << c.addendoPrecedente;
}

// The 20 slots are tried for each previous number. After 7 the draws 6 and 7 both give 6, so 19
// different numbers come up; after 1 the number 0 takes its place and there are still 20; after 0
// nothing collides.
TEST(Compose20Draw, EveryNumberButThePreviousComesUp)
{
    for (int previous = 0; previous <= 20; ++previous) {
        std::set<int> seen;
        for (int n = 1; n <= 20; ++n)
            seen.insert(onDraws({slot(n, 20, 1)}, [previous](Random& r) { return drawAddendo(r, previous); }));
        EXPECT_EQ(seen.count(previous), 0u) << previous;
        // A previous 1 lets 0 in its place; any other previous number just drops out.
        EXPECT_EQ(seen.size(), previous >= 2 ? 19u : 20u) << previous;
        EXPECT_EQ(seen.count(0), previous == 1 ? 1u : 0u) << previous;
    }
}

// 0 and 20 are the ends of what drawAddendo() can give; the answer is then the whole 20 or
// nothing.
TEST(Compose20Texts, QuestionAndSolvedSum)
{
    const std::vector<std::tuple<int, const char*, const char*>> cases{
        {7, "·7·+·___·=·20·", "·7·+·13·=·20·"},
        {20, "·20·+·___·=·20·", "·20·+·0·=·20·"},
        {0, "·0·+·___·=·20·", "·0·+·20·=·20·"},
    };
    for (const auto& [addendo, question, solved] : cases) {
        EXPECT_EQ(compose20Question(addendo), dots(question));
        EXPECT_EQ(compose20Solved(addendo), dots(solved));
        // Checks the answer by the sum it must complete, so 0 expects 20 and 20 expects 0.
        EXPECT_EQ(addendo + compose20Answer(addendo), 20);
    }
}

}   // namespace
