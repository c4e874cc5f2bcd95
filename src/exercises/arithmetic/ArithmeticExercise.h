// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One exercise of the arithmetic drills as the screen shows it: the question, what the pupil must
// type, the solved exercise shown in wait mode, and the number that goes into the shared Numero.
#include <string>

namespace zelmora::arithmetic {

struct ArithmeticExercise {
    std::string question;
    int risultato = 0;
    std::string soluzione;
    int numero = 0;
};

}   // namespace zelmora::arithmetic
