// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/arithmetic/SubtractionLogic.h"

#include "exercises/FactKeyLogic.h"
#include "numbers/NumberText.h"
#include "numbers/SpokenArithmetic.h"
#include "random/DrawAmong.h"

#include <vector>

namespace zelmora::arithmetic {

using numbers::Str;

// M comes first because it bounds S. With M = 1 the only result is 1 - 1, so S is never 0 but the
// difference can be.
Subtraction drawAnySubtraction(Random& random)
{
    const int m = draw(random, 20, 1);
    return {m, draw(random, m, 1)};
}

// Drawing the difference instead of M keeps both parts within 10 and rules out a negative result:
// S = 7 and difference 8 give 15 - 7.
Subtraction drawSubtrahendWithinTen(Random& random)
{
    const int s = draw(random, 11);
    const int d = draw(random, 11);
    return {d + s, s};
}

// The second draw shrinks as S grows, which holds M at 20 or less: S = 10 leaves differences 0 to
// 10, S = 20 leaves only 0.
Subtraction drawSubtrahendFromTen(Random& random)
{
    const int s = draw(random, 11, 10);
    const int d = draw(random, 21 - s);
    return {d + s, s};
}

// Must accept exactly what drawAnySubtraction can give, because drawSubtraction builds its
// candidates from this test.
bool anySubtraction(Subtraction x)
{
    return x.m >= 1 && x.m <= 20 && x.s >= 1 && x.s <= x.m;
}

bool subtrahendWithinTen(Subtraction x)
{
    return x.s >= 0 && x.s <= 10 && x.d() >= 0 && x.d() <= 10;
}

// S needs no upper test: a difference of at least 0 and M up to 20 already keep it within 20.
bool subtrahendFromTen(Subtraction x)
{
    return x.s >= 10 && x.m <= 20 && x.d() >= 0;
}

Subtraction drawSubtraction(Random& random, const SubtractionSet& set, const Percorso& percorso)
{
    // The default choice returns before any list is built, so the screen's own draw keeps its
    // sequence and its uneven odds.
    if (percorso == Percorso{}) return set.draw(random);
    std::vector<Subtraction> all;
    // Lists each pair of the set once, with S no greater than M, so no candidate has a negative
    // difference.
    for (int m = 0; m <= kLimiteMassimo; ++m)
        for (int s = 0; s <= m; ++s)
            if (set.holds({m, s})) all.push_back({m, s});
    // Same range with the facts left open, used as the fallback test when the chosen facts leave
    // no candidate.
    const Percorso inRange{percorso.limite, Fatti::Tutti};
    return drawAmong(
        random, all, [&](Subtraction x) { return admitsSubtraction(percorso, x.m, x.s); },
        [&](Subtraction x) { return admitsSubtraction(inRange, x.m, x.s); });
}

SubtractionForm drawSubtractionForm(Random& random, bool trovaResto)
{
    if (trovaResto) return SubtractionForm::Difference;
    constexpr SubtractionForm byW[] = {SubtractionForm::SubtrahendMissing, SubtractionForm::SubtrahendLast,
                                       SubtractionForm::MinuendMissing};
    // The draw gives 1 to 3 and the array starts at 0, so a 2 picks SubtrahendLast.
    return byW[draw(random, 3, 1) - 1];
}

namespace {

// As written: the difference after the minus sign in the last two forms, the blank asked.
numbers::SpokenSum spokenSubtraction(Subtraction numbers, SubtractionForm form, bool solved)
{
    using numbers::Operation;
    using Sum = numbers::SpokenSum;
    const int m = numbers.m, s = numbers.s, d = numbers.d();
    // std::nullopt marks the blank. For 15 - 7 = 8, SubtrahendLast gives 15, 8 and a blank, while
    // MinuendMissing gives a blank, 8 and 7. Difference leaves the switch for the final return.
    switch (form) {
    case SubtractionForm::SubtrahendMissing:
        return solved ? Sum{m, Operation::Minus, s, d} : Sum{m, Operation::Minus, std::nullopt, d};
    case SubtractionForm::SubtrahendLast:
        return solved ? Sum{m, Operation::Minus, d, s} : Sum{m, Operation::Minus, d, std::nullopt};
    case SubtractionForm::MinuendMissing:
        return solved ? Sum{m, Operation::Minus, d, s} : Sum{std::nullopt, Operation::Minus, d, s};
    case SubtractionForm::Difference: break;
    }
    return solved ? Sum{m, Operation::Minus, s, d} : Sum{m, Operation::Minus, s, std::nullopt};
}

// For 15 - 7, SubtrahendMissing asks "15 - ________ = 8" and expects 7; MinuendMissing asks "_____
// - 8 = 7" and expects 15. The last three fields stay empty here, and subtractionExercise fills
// them.
ArithmeticExercise writtenSubtraction(Subtraction numbers, SubtractionForm form)
{
    const int m = numbers.m, s = numbers.s, d = numbers.d();
    // The last two forms show the difference after the minus sign: M - D = S.
    const std::string withSubtrahend = Str(m) + " - " + Str(s) + " = " + Str(d);
    const std::string withDifference = Str(m) + " - " + Str(d) + " = " + Str(s);
    switch (form) {
    case SubtractionForm::SubtrahendMissing:
        return {Str(m) + " - ________ = " + Str(d), s, withSubtrahend, m, {}, {}, {}};
    case SubtractionForm::SubtrahendLast:
        return {Str(m) + " - " + Str(d) + " = ________  ", s, withDifference, m, {}, {}, {}};
    case SubtractionForm::MinuendMissing:
        return {"_____ - " + Str(d) + " = " + Str(s), m, withDifference, m, {}, {}, {}};
    case SubtractionForm::Difference: break;
    }
    return {Str(m) + " - " + Str(s) + " = _________", d, withSubtrahend, m, {}, {}, {}};
}

}   // namespace

ArithmeticExercise subtractionExercise(Subtraction numbers, SubtractionForm form)
{
    ArithmeticExercise exercise = writtenSubtraction(numbers, form);
    exercise.spoken = spokenSubtraction(numbers, form, false);
    exercise.spokenSolved = spokenSubtraction(numbers, form, true);
    // The subtraction as it stands: the last two forms take the difference away.
    const bool takesDifference = form == SubtractionForm::SubtrahendLast || form == SubtractionForm::MinuendMissing;
    // 15 - 7 asked as "15 - 8 = ___" is recorded as 15 minus 8, the subtraction the pupil sees.
    exercise.fact = fact::subtraction(numbers.m, takesDifference ? numbers.d() : numbers.s);
    return exercise;
}

ArithmeticExercise newSubtraction(Random& random, SubtractionDraw drawNumbers, bool trovaResto)
{
    // A statement of its own fixes the order of the draws: numbers first, then form. Swapping them
    // would change the exercises a given random sequence yields.
    const Subtraction numbers = drawNumbers(random);
    return subtractionExercise(numbers, drawSubtractionForm(random, trovaResto));
}

ArithmeticExercise newSubtraction(Random& random, const SubtractionSet& set, bool trovaResto, const Percorso& percorso)
{
    // Drawn before the form here too, so with the default choice this overload gives the same
    // exercise as the one taking set.draw.
    const Subtraction numbers = drawSubtraction(random, set, percorso);
    return subtractionExercise(numbers, drawSubtractionForm(random, trovaResto));
}

int subtractionSheetKind(bool trovaResto)
{
    return trovaResto ? 26 : 28;
}

}   // namespace zelmora::arithmetic
