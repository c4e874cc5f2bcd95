// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spoken questions of the screens that show a number in words, in digits, as tens and units,
// as a drawing or on the abacus. No Qt.
#include "numbers/SpokenPhrases.h"

#include <string>

namespace zelmora::numbers {

// How a number is written or drawn on these screens.
enum class NumberForm { Words, Digits, TensUnits, Drawing, Abacus };

// A number shown in one form and asked in another. Shown as words, digits or tens and units the
// voice reads it ("scrivi in cifre: una decina e sette unità"); shown as a picture it does not, as
// reading the picture is the exercise ("scrivi in lettere il numero del disegno"). Solved, the
// voice says the number with its answer: "diciassette: una decina e sette unità".
std::string spokenNumberExercise(int numero, NumberForm shown, NumberForm asked, bool solved,
                                 const SpokenPhrases& phrases = italianPhrases());

}   // namespace zelmora::numbers
