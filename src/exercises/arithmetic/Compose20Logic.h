// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Completing a sum to 20: the number to complete, the question and the solved sum.
// Plain functions of the random source, no widgets.
#include <string>

namespace zelmora {
class Random;
}   // namespace zelmora

namespace zelmora::arithmetic {

// The number to make: 20, or 10 for a class that counts to 10.
constexpr int composeTarget(int limite)
{
    return limite < 20 ? 10 : 20;
}

// A number from 1 to `target` that is never `addendoPrecedente`: a draw equal to it is taken one
// lower, so 0 comes up only right after a right answer on 1.
int drawAddendo(Random& random, int addendoPrecedente, int target = 20);
// " 7 + ___ = 20 "
std::string compose20Question(int addendo, int target = 20);
// " 7 + 13 = 20 "
std::string compose20Solved(int addendo, int target = 20);
// The number that completes the sum.
constexpr int compose20Answer(int addendo, int target = 20)
{
    return target - addendo;
}

}   // namespace zelmora::arithmetic
