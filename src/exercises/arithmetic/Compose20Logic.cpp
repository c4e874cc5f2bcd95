// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/arithmetic/Compose20Logic.h"

#include "numbers/NumberText.h"
#include "random/Random.h"

namespace zelmora::arithmetic {

using numbers::P;

// A previous value of 0, as at the start, never matches, since draws begin at 1. After 7, a drawn
// 7 becomes 6 without a second draw, so 6 has two chances.
int drawAddendo(Random& random, int addendoPrecedente, int target)
{
    const int n = draw(random, target, 1);
    return n == addendoPrecedente ? n - 1 : n;
}

std::string compose20Question(int addendo, int target)
{
    return " " + P(addendo) + " + ___ = " + P(target) + " ";
}

std::string compose20Solved(int addendo, int target)
{
    return " " + P(addendo) + " + " + P(compose20Answer(addendo, target)) + " = " + P(target) + " ";
}

}   // namespace zelmora::arithmetic
