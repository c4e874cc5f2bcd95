// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedRandom.h"

#include <cmath>
#include <cstdio>

namespace zelmora {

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

}   // namespace zelmora
