// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A reproducible random source for benchmarks and for tests over many random sheets. Plain C++.
#include "random/Random.h"

#include <cstdint>
#include <random>

namespace zelmora {

// A reproducible source: the same seed gives the same values, for benchmarks and for tests over
// many random sheets. Reseeding changes nothing.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    double next() override { return static_cast<double>(engine_() >> 5) * 0x1.0p-27; }
    void reseed() override {}

private:
    std::mt19937 engine_;
};

}   // namespace zelmora
