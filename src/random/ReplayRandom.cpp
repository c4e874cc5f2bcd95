// SPDX-License-Identifier: GPL-3.0-or-later
#include "random/ReplayRandom.h"

#include <utility>

namespace zelmora {

// Hands out random values and records them from keep() or replay() until finish() returns the
// record. Replayed values come first, without drawing on the source.
double ReplayRandom::next()
{
    if (mode_ == Mode::PassOn) return source_.next();
    double r = 0;
    if (mode_ == Mode::Replay && nextReplayed_ < replayed_.size())
        r = replayed_[nextReplayed_++];
    else
        r = source_.next();
    if (kept_.size() < kMostKept)
        kept_.push_back(r);
    else
        overflow_ = true;
    return r;
}

void ReplayRandom::keep()
{
    mode_ = Mode::Keep;
    kept_.clear();
    overflow_ = false;
}

void ReplayRandom::replay(std::vector<double> values)
{
    // keep() empties the record but also sets Mode::Keep, so the Replay mode must be set after it.
    keep();
    mode_ = Mode::Replay;
    replayed_ = std::move(values);
    nextReplayed_ = 0;
}

std::optional<std::vector<double>> ReplayRandom::finish()
{
    mode_ = Mode::PassOn;
    replayed_.clear();
    nextReplayed_ = 0;
    if (overflow_) return std::nullopt;
    return std::exchange(kept_, {});
}

}   // namespace zelmora
