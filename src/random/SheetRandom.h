// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random source of one worksheet: the same seed gives the same values on every platform and
// with every compiler, so a sheet can be made again from its code. Plain C++.
#include "random/Random.h"

#include <cstdint>

namespace zelmora {

// SplitMix64: a tiny generator defined entirely by its arithmetic on 64-bit words (std::
// distributions differ between libraries, and even the engines' seeding helpers are not worth
// trusting across them).
class SheetRandom final : public Random {
public:
    explicit SheetRandom(std::uint64_t seed) : state_(seed) {}

    double next() override
    {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        // The top 53 bits make an exact double in [0, 1).
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }
    // A sheet's values are fixed by its seed.
    void reseed() override {}

private:
    std::uint64_t state_;
};

}   // namespace zelmora
