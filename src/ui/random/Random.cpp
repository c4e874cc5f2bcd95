#include "ui/random/Random.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace zelmora {

int draw(Random& random, int n, int k)
{
    const double r = random.next();
    int value = static_cast<int>(std::floor(r * n));
    if (value >= n) value = n - 1;   // r * n may round up to n for r just below 1
    if (value < 0) value = 0;
    return value + k;
}

ClockRandom::ClockRandom() { reseed(); }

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

void ScriptedRandom::pushDraw(int value, int n, int k)
{
    // The middle of the value's slot, so rounding can never move it to a neighbour.
    push((value - k + 0.5) / n);
}

double ScriptedRandom::next()
{
    if (values_.empty()) {
        if (!ranDry_) std::fprintf(stderr, "ScriptedRandom: the scripted values ran dry\n");
        ranDry_ = true;
        // Varied values rather than one repeated, so that a draw repeated until it gives a new
        // number still ends and the test can report what went wrong.
        dryValue_ = std::fmod(dryValue_ + 0.6180339887498949, 1.0);
        return dryValue_;
    }
    const double r = values_.front();
    values_.pop_front();
    return r;
}

} // namespace zelmora
