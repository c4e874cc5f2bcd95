// SPDX-License-Identifier: GPL-3.0-or-later
#include "random/Random.h"

#include <chrono>
#include <cmath>

namespace zelmora {

int draw(Random& random, int n, int k)
{
    const double r = random.next();
    int value = static_cast<int>(std::floor(r * n));
    if (value >= n) value = n - 1;   // r * n may round up to n for r just below 1
    if (value < 0) value = 0;
    return value + k;
}

ClockRandom::ClockRandom()
{
    reseed();
}

double ClockRandom::next()
{
    // The top 53 bits make an exact double in [0, 1).
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void ClockRandom::reseed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(ticks));
}

}   // namespace zelmora
