// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/arithmetic/AdditionLogic.h"

#include "exercises/FactKeyLogic.h"
#include "numbers/NumberText.h"
#include "numbers/SpokenArithmetic.h"
#include "random/DrawAmong.h"

#include <vector>

namespace zelmora::arithmetic {

using numbers::Str;

Addends drawAnyAddends(Random& random)
{
    // 17 values from 4 on, so the sum runs from 4 to 20. B is then drawn below the sum, which
    // keeps A at 1 or more: for a sum of 4, B is 0 to 3 and A is 4 to 1.
    const int sum = draw(random, 17, 4);
    const int b = draw(random, sum);
    return {sum - b, b};
}

Addends drawAddendsWithinTen(Random& random)
{
    // B takes the first random value and A the second; swapping the lines would give other
    // exercises for the same random sequence.
    const int b = draw(random, 11);
    const int a = draw(random, 11);
    return {a, b};
}

Addends drawTenPlusAddend(Random& random)
{
    return {10, draw(random, 11)};
}

Addends drawAddendFromTen(Random& random)
{
    // k is how far the sum goes past ten, and p is the part of it that A takes. With k 7 and p 3
    // the question is 13 + 4 = 17. As p stays below k, B is at least 1 unless k is 0.
    const int k = draw(random, 11);
    const int p = draw(random, k);   // still a draw when k is 0, and then 0
    return {10 + p, k - p};
}

// States as a test the same range that drawAnyAddends produces; the two have to change together,
// and so do the other pairs of draw and test here.
bool anyAddends(Addends x)
{
    return x.a >= 1 && x.b >= 0 && x.sum() >= 4 && x.sum() <= 20;
}

bool addendsWithinTen(Addends x)
{
    return x.a >= 0 && x.a <= 10 && x.b >= 0 && x.b <= 10;
}

bool tenPlusAddend(Addends x)
{
    return x.a == 10 && x.b >= 0 && x.b <= 10;
}

bool addendFromTen(Addends x)
{
    // 10 + 0 when k is 0; otherwise A from 10 to 19 and B at least 1.
    return (x.a == 10 && x.b == 0) || (x.a >= 10 && x.a <= 19 && x.b >= 1 && x.sum() <= 20);
}

Addends drawAddends(Random& random, const AdditionSet& set, const Percorso& percorso)
{
    // The default Percorso sets no restriction, so the set's own draw is used, with its own spread
    // of questions and its own use of random values.
    if (percorso == Percorso{}) return set.draw(random);
    // Otherwise every pair of the set with a sum up to kLimiteMassimo is listed, and the choice is
    // made from that list.
    std::vector<Addends> all;
    for (int a = 0; a <= kLimiteMassimo; ++a)
        for (int b = 0; a + b <= kLimiteMassimo; ++b)
            if (set.holds({a, b})) all.push_back({a, b});
    // The same limit without the choice of facts: a wider test handed to drawAmong beside the
    // strict one.
    const Percorso inRange{percorso.limite, Fatti::Tutti};
    return drawAmong(
        random, all, [&](Addends x) { return admitsAddition(percorso, x.a, x.b); },
        [&](Addends x) { return admitsAddition(inRange, x.a, x.b); });
}

// Looking for the sum spends no random value, while the other two kinds spend one each.
AdditionForm drawAdditionForm(Random& random, int tipoEsercizio)
{
    switch (tipoEsercizio) {
    case kFindAddend: return draw(random, 2, 1) == 1 ? AdditionForm::SecondMissing : AdditionForm::FirstMissing;
    case kMixed: {
        constexpr AdditionForm byW[] = {AdditionForm::Sum, AdditionForm::SecondMissing, AdditionForm::FirstMissing};
        // The draw gives 1 to 3 and the array starts at 0: a 2 picks SecondMissing.
        return byW[draw(random, 3, 1) - 1];
    }
    default: return AdditionForm::Sum;
    }
}

namespace {

// The blank of the written question is the term the voice asks for.
numbers::SpokenSum spokenAddition(Addends addends, AdditionForm form, bool solved)
{
    using numbers::Operation;
    const int a = addends.a, b = addends.b, s = addends.sum();
    // The solved sentence has no gap, but keeps the order of the written question: B leads when
    // the first addend was missing.
    if (solved)
        return form == AdditionForm::FirstMissing ? numbers::SpokenSum{b, Operation::Plus, a, s}
                                                  : numbers::SpokenSum{a, Operation::Plus, b, s};
    switch (form) {
    case AdditionForm::SecondMissing: return numbers::SpokenSum{a, Operation::Plus, std::nullopt, s};
    case AdditionForm::FirstMissing: return numbers::SpokenSum{std::nullopt, Operation::Plus, a, s};
    case AdditionForm::Sum: break;
    }
    return numbers::SpokenSum{a, Operation::Plus, b, std::nullopt};
}

// In both forms with a missing addend the blank is B; only its place changes. From A 13 and B 4,
// SecondMissing writes "13 + ________ = 17" and FirstMissing " ________ + 13 = 17", both with 4 as
// the answer. Only the Sum form asks for 17.
ArithmeticExercise writtenAddition(Addends addends, AdditionForm form)
{
    const int a = addends.a, b = addends.b, s = addends.sum();
    switch (form) {
    case AdditionForm::SecondMissing:
        return {Str(a) + " + ________ = " + Str(s), b, Str(a) + " + " + Str(b) + " = " + Str(s), s, {}, {}, {}};
    case AdditionForm::FirstMissing:
        return {" ________ + " + Str(a) + " = " + Str(s), b, Str(b) + " + " + Str(a) + " = " + Str(s), s, {}, {}, {}};
    case AdditionForm::Sum: break;
    }
    return {Str(a) + " + " + Str(b) + " = _________", s, Str(a) + " + " + Str(b) + " = " + Str(s), s, {}, {}, {}};
}

}   // namespace

ArithmeticExercise additionExercise(Addends addends, AdditionForm form)
{
    ArithmeticExercise exercise = writtenAddition(addends, form);
    exercise.spoken = spokenAddition(addends, form, false);
    exercise.spokenSolved = spokenAddition(addends, form, true);
    // The addends in the order they stand: the first one missing stands first.
    exercise.fact = form == AdditionForm::FirstMissing ? fact::addition(addends.b, addends.a)
                                                       : fact::addition(addends.a, addends.b);
    return exercise;
}

ArithmeticExercise newAddition(Random& random, AddendsDraw drawAddends, int tipoEsercizio)
{
    // A statement of its own, so the addends are drawn before the form: C++ does not fix the order
    // in which the arguments of one call are evaluated.
    const Addends addends = drawAddends(random);
    return additionExercise(addends, drawAdditionForm(random, tipoEsercizio));
}

ArithmeticExercise newAddition(Random& random, const AdditionSet& set, int tipoEsercizio, const Percorso& percorso)
{
    const Addends addends = drawAddends(random, set, percorso);
    return additionExercise(addends, drawAdditionForm(random, tipoEsercizio));
}

int additionSheetKind(int tipoEsercizio)
{
    // Any kind other than kFindSum gets 6, the mixed one included.
    return tipoEsercizio == kFindSum ? 5 : 6;
}

}   // namespace zelmora::arithmetic
