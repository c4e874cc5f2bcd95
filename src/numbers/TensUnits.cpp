// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/TensUnits.h"

#include "numbers/NumberText.h"

namespace zelmora::numbers {

// Splits a number into tens and units, joins the parts again and writes them as text: 17 gives 1
// and 7.
TensAndUnits splitTensUnits(int n)
{
    TensAndUnits parts;
    int left = n;
    // A number below 10, negative ones included, skips the loop and stays whole in the units.
    while (left > 9) {
        ++parts.tens;
        left -= 10;
    }
    parts.units = left;
    return parts;
}

int valueOf(TensAndUnits parts)
{
    return 10 * parts.tens + parts.units;
}

std::string tensUnitsText(int n)
{
    const TensAndUnits parts = splitTensUnits(n);
    std::string text;
    if (parts.tens > 0) text += Str(parts.tens) + " da   ";
    if (parts.units > 0) text += Str(parts.units) + " u";
    return text;
}

}   // namespace zelmora::numbers
