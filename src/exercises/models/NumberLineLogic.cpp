// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/models/NumberLineLogic.h"

#include "random/Random.h"

#include <algorithm>

namespace zelmora::models {

NumberLineSeries::NumberLineSeries(int ticks, bool drawsStart)
    : used_(static_cast<std::size_t>(ticks), false),
      drawsStart_(drawsStart),
      usable_(ticks)
{}

void NumberLineSeries::start(Random& random, int limite)
{
    quanteGiuste_ = 0;
    std::fill(used_.begin(), used_.end(), false);
    const int largestStart = drawsStart_ ? kStartChoices - 1 : 0;
    if (largestStart + ticks() - 1 <= limite) {
        usable_ = ticks();
        tacca_ = draw(random, ticks());
        if (drawsStart_) inizio_ = draw(random, kStartChoices);
    } else {
        inizio_ = drawsStart_ ? draw(random, std::min(kStartChoices, limite - kRightPerSeries + 1)) : 0;
        usable_ = std::min(ticks(), limite - inizio_ + 1);
        tacca_ = draw(random, usable_);
    }
    reference_ = tacca_;
    used_[static_cast<std::size_t>(tacca_)] = true;
}

int NumberLineSeries::askNext(Random& random)
{
    // At most six ticks of six or more usable ones are ever used in a series, so a free one always
    // exists.
    do {
        tacca_ = draw(random, usable_);
    } while (used(tacca_));
    used_[static_cast<std::size_t>(tacca_)] = true;
    return tacca_;
}

bool NumberLineSeries::countRight()
{
    ++quanteGiuste_;
    return over();
}

}   // namespace zelmora::models
