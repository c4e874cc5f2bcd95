// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Additions with results up to 20: how each screen draws its addends, the three question forms and
// the worksheet each exercise type prints. Plain functions of the random source, no widgets.
#include "exercises/arithmetic/ArithmeticLogic.h"
#include "numbers/Percorso.h"

namespace zelmora {
class Random;
}   // namespace zelmora

namespace zelmora::arithmetic {

// A is the addend every question shows, B the other one.
struct Addends {
    int a = 0;
    int b = 0;
    int sum() const { return a + b; }
};
using AddendsDraw = Addends (*)(Random&);

// Form21: the sum from 4 to 20 first, then B from 0 to sum - 1; A is never 0.
Addends drawAnyAddends(Random& random);
// Form23: B, then A, each from 0 to 10.
Addends drawAddendsWithinTen(Random& random);
// Form24: A is 10, B from 0 to 10.
Addends drawTenPlusAddend(Random& random);
// Form25: k from 0 to 10 gives the sum 10 + k; A from 10 to 9 + k (10 when k is 0), B the rest.
Addends drawAddendFromTen(Random& random);

// Whether an addition is one the screen can ask, whatever the class's choice.
bool anyAddends(Addends addends);
bool addendsWithinTen(Addends addends);
bool tenPlusAddend(Addends addends);
bool addendFromTen(Addends addends);

// The additions of one screen: how it draws them with the defaults, and the whole set that draw can
// give, from which a choice of range or facts draws instead.
struct AdditionSet {
    AddendsDraw draw;
    bool (*holds)(Addends);
};
inline constexpr AdditionSet kAnyAddends{drawAnyAddends, anyAddends};
inline constexpr AdditionSet kAddendsWithinTen{drawAddendsWithinTen, addendsWithinTen};
inline constexpr AdditionSet kTenPlusAddend{drawTenPlusAddend, tenPlusAddend};
inline constexpr AdditionSet kAddendFromTen{drawAddendFromTen, addendFromTen};

// With the defaults, the set's own draw, r for r. Otherwise one draw among the additions of the set
// within the range that the facts admit; when the facts admit none there (no addition within 10
// crosses the ten), among all of the set within the range.
Addends drawAddends(Random& random, const AdditionSet& set, const Percorso& percorso);

// The values of tipoEsercizio.
constexpr int kFindSum = 1;
constexpr int kFindAddend = 2;
constexpr int kMixed = 3;

enum class AdditionForm { Sum, SecondMissing, FirstMissing };

// Finding the sum draws nothing; finding an addend draws one of the two missing-addend forms;
// the mix draws one of all three.
AdditionForm drawAdditionForm(Random& random, int tipoEsercizio);
ArithmeticExercise additionExercise(Addends addends, AdditionForm form);
// A whole new exercise: the addends, then the form. Its numero is the sum.
ArithmeticExercise newAddition(Random& random, AddendsDraw drawAddends, int tipoEsercizio);
// The same from a screen's set, as the class's choice allows.
ArithmeticExercise newAddition(Random& random, const AdditionSet& set, int tipoEsercizio, const Percorso& percorso);

// The worksheet kind (TipoScheda) of an exercise type: 5 for sums, 6 for the others.
int additionSheetKind(int tipoEsercizio);

}   // namespace zelmora::arithmetic
