// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/arithmetic/Compose20Logic.h"

#include "numbers/NumberText.h"
#include "random/Random.h"

namespace zelmora::arithmetic {

using numbers::P;

int drawAddendo(Random& random, int addendoPrecedente)
{
    const int n = draw(random, 20, 1);
    return n == addendoPrecedente ? n - 1 : n;
}

std::string compose20Question(int addendo)
{
    return " " + P(addendo) + " + ___ = 20 ";
}

std::string compose20Solved(int addendo)
{
    return " " + P(addendo) + " + " + P(compose20Answer(addendo)) + " = 20 ";
}

}   // namespace zelmora::arithmetic
