// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's single source of randomness, and the one helper every draw goes through.
// Plain C++ (no Qt), so the sheet generators can use it too.
#include <cstdint>
#include <random>

namespace zelmora {

class Random {
public:
    virtual ~Random() = default;
    // A fresh uniform value r in [0, 1).
    virtual double next() = 0;
    // Seed the generator again from the clock.
    virtual void reseed() = 0;
};

// The documented draw Int(r * n) + k: a whole number from k to k + n - 1, each equally likely.
// Never gives n + k, even when r is just below 1 and r * n rounds up to n.
int draw(Random& random, int n, int k = 0);

// Production source: a 64-bit Mersenne twister seeded from the clock.
class ClockRandom final : public Random {
public:
    ClockRandom();
    double next() override;
    void reseed() override;

private:
    std::mt19937_64 engine_;
};

}   // namespace zelmora
