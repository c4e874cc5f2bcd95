// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One exercise of the arithmetic drills as the screen shows it: the question, what the pupil must
// type, the solved exercise shown in wait mode, and the number that goes into the shared Numero;
// and both as the voice reads them.
#include "numbers/SpokenArithmetic.h"

#include <string>

namespace zelmora::arithmetic {

struct ArithmeticExercise {
    std::string question;
    int risultato = 0;
    std::string soluzione;
    int numero = 0;
    numbers::SpokenSum spoken;         // "sette più quanto fa quindici?"
    numbers::SpokenSum spokenSolved;   // "sette più otto fa quindici"
    std::string fact;                  // the fact asked, as exercises/FactKeyLogic.h writes it: "7+8"
};

}   // namespace zelmora::arithmetic
