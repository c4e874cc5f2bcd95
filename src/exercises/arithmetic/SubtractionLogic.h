// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Subtractions within 20: how each screen draws its numbers, the four question forms and the
// worksheet each exercise type prints. Plain functions of the random source, no widgets.
#include "exercises/arithmetic/ArithmeticLogic.h"
#include "numbers/Percorso.h"

namespace zelmora {
class Random;
}   // namespace zelmora

namespace zelmora::arithmetic {

// Minuend M and subtrahend S; the difference is M - S.
struct Subtraction {
    int m = 0;
    int s = 0;
    int d() const { return m - s; }
};
using SubtractionDraw = Subtraction (*)(Random&);

// Form22: M from 1 to 20, then S from 1 to M.
Subtraction drawAnySubtraction(Random& random);
// Form26: S, then the difference, each from 0 to 10.
Subtraction drawSubtrahendWithinTen(Random& random);
// Form27: S from 10 to 20, then the difference from 0 to 20 - S.
Subtraction drawSubtrahendFromTen(Random& random);

// Whether a subtraction is one the screen can ask, whatever the class's choice.
bool anySubtraction(Subtraction numbers);
bool subtrahendWithinTen(Subtraction numbers);
bool subtrahendFromTen(Subtraction numbers);

// The subtractions of one screen: its draw with the defaults and the whole set that draw can give.
struct SubtractionSet {
    SubtractionDraw draw;
    bool (*holds)(Subtraction);
};
inline constexpr SubtractionSet kAnySubtraction{drawAnySubtraction, anySubtraction};
inline constexpr SubtractionSet kSubtrahendWithinTen{drawSubtrahendWithinTen, subtrahendWithinTen};
inline constexpr SubtractionSet kSubtrahendFromTen{drawSubtrahendFromTen, subtrahendFromTen};

// With the defaults, the set's own draw, r for r. Otherwise one draw among the subtractions of the
// set whose minuend is within the range and that the facts admit; when the facts admit none there,
// among all of the set within the range.
Subtraction drawSubtraction(Random& random, const SubtractionSet& set, const Percorso& percorso);

enum class SubtractionForm {
    Difference,          // M - S = ___
    SubtrahendMissing,   // M - ___ = D
    SubtrahendLast,      // M - D = ___
    MinuendMissing,      // ___ - D = S
};

// Finding the difference (trovaResto) draws nothing; otherwise one of the other three forms.
SubtractionForm drawSubtractionForm(Random& random, bool trovaResto);
ArithmeticExercise subtractionExercise(Subtraction numbers, SubtractionForm form);
// A whole new exercise: the numbers, then the form. Its numero is the minuend.
ArithmeticExercise newSubtraction(Random& random, SubtractionDraw drawNumbers, bool trovaResto);
// The same from a screen's set, as the class's choice allows.
ArithmeticExercise newSubtraction(Random& random, const SubtractionSet& set, bool trovaResto, const Percorso& percorso);

// The worksheet kind (TipoScheda): 26 for differences, 28 for the other forms.
int subtractionSheetKind(bool trovaResto);

}   // namespace zelmora::arithmetic
