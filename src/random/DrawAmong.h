// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing one of a listed set of choices in one draw, for the screens and sheets that draw from
// the facts the class's choice allows. Plain C++.
#include "random/Random.h"

#include <vector>

namespace zelmora {

// One of `candidates`, each equally likely, among those `wanted` accepts: a single draw over the
// ones kept, never a loop of rejections. When `wanted` accepts none, the ones `enough` accepts stand
// in for them, and when there are none of those either, all the candidates.
template <class T, class Wanted, class Enough>
T drawAmong(Random& random, const std::vector<T>& candidates, Wanted wanted, Enough enough)
{
    std::vector<T> kept;
    for (const T& c : candidates)
        if (wanted(c)) kept.push_back(c);
    if (kept.empty())
        for (const T& c : candidates)
            if (enough(c)) kept.push_back(c);
    const std::vector<T>& from = kept.empty() ? candidates : kept;
    return from[static_cast<std::size_t>(draw(random, static_cast<int>(from.size())))];
}

}   // namespace zelmora
