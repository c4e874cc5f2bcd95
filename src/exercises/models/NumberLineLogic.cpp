// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/models/NumberLineLogic.h"

#include "random/Random.h"

#include <algorithm>

namespace zelmora::models {

NumberLineSeries::NumberLineSeries(int ticks, bool drawsStart)
    : used_(static_cast<std::size_t>(ticks), false),
      drawsStart_(drawsStart)
{}

void NumberLineSeries::start(Random& random)
{
    quanteGiuste_ = 0;
    std::fill(used_.begin(), used_.end(), false);
    tacca_ = draw(random, ticks());
    if (drawsStart_) inizio_ = draw(random, kStartChoices);
    reference_ = tacca_;
    used_[static_cast<std::size_t>(tacca_)] = true;
}

int NumberLineSeries::askNext(Random& random)
{
    // At most six ticks of eleven or more are ever used in a series, so a free one always exists.
    do {
        tacca_ = draw(random, ticks());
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
