// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a number splits into tens and units, as the drawings show it and as the sheets write it.
#include <string>

namespace zelmora::numbers {

// A ten for every 10 while more than 9 is left, then the units that are left.
struct TensAndUnits {
    int tens = 0;
    int units = 0;
    friend bool operator==(const TensAndUnits&, const TensAndUnits&) = default;
};
TensAndUnits splitTensUnits(int n);
int valueOf(TensAndUnits parts);

// " 1 da    7 u": the tens part only when there are tens, the units part only when there are units.
std::string tensUnitsText(int n);

}   // namespace zelmora::numbers
