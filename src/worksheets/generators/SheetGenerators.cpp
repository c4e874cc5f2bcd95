// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/generators/SheetGenerators.h"

#include <array>

namespace zelmora::worksheets {
namespace {

using Generator = Sheet (*)(Random&, const SheetParams&);

struct KindGenerator {
    int kind;
    Generator generate;
};

// sheetKinds() hands out the kinds in table order, so a new entry goes in at its increasing place
// and the array size grows with it. A size larger than the list would add an entry of kind 0 with
// a null generator.
constexpr std::array<KindGenerator, 12> kGenerators{{
    {2, FaiScheda2},
    {5, FaiScheda5},
    {6, FaiScheda6},
    {7, FaiScheda7},
    {8, FaiScheda8},
    {9, FaiScheda9},
    {14, FaiScheda14},
    {17, faiScheda17},
    {18, faiScheda18},
    {23, FaiScheda23},
    {26, FaiScheda26},
    {28, FaiScheda28},
}};

constexpr std::array<int, kGenerators.size()> kindsOf()
{
    std::array<int, kGenerators.size()> kinds{};
    for (std::size_t i = 0; i < kGenerators.size(); ++i) kinds[i] = kGenerators[i].kind;
    return kinds;
}

constexpr std::array<int, kGenerators.size()> kKinds = kindsOf();

}   // namespace

std::span<const int> sheetKinds()
{
    // The span points into a table of static storage, so it stays valid after the return.
    return kKinds;
}

Percorso percorsoOfSheet(int picture, int tipoScheda, Percorso percorso)
{
    const bool factsMatter =
        picture == 0 && (tipoScheda == 5 || tipoScheda == 6 || tipoScheda == 26 || tipoScheda == 28);
    // Kind 14 with range 20 and SenzaPassaggio becomes range 20 with Tutti, the defaults, and so
    // gets an eight-character code; kind 5 keeps its facts and needs nine.
    if (!factsMatter) percorso.fatti = Fatti::Tutti;
    return percorso;
}

Sheet generateSheet(int tipoScheda, Random& random, const SheetParams& params)
{
    for (const KindGenerator& entry : kGenerators) {
        if (entry.kind == tipoScheda) return entry.generate(random, params);
    }
    // Reached without any draw from `random`.
    return {};
}

}   // namespace zelmora::worksheets
