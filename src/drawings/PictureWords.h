// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many of a thing a picture shows, in the words a child would say: "nessuna pallina",
// "una pallina", "quattro palline"; "nessun lungo", "un lungo", "due lunghi".
#include <QString>

namespace zelmora {

struct CountedThing {
    const char* none;   // "nessuna pallina"
    const char* one;    // "una pallina"
    const char* many;   // "palline", after the number in words
};

inline constexpr CountedThing kBead{"nessuna pallina", "una pallina", "palline"};
inline constexpr CountedThing kLong{"nessun lungo", "un lungo", "lunghi"};
inline constexpr CountedThing kSquare{"nessun quadratino", "un quadratino", "quadratini"};

QString counted(int count, const CountedThing& thing);

}   // namespace zelmora
