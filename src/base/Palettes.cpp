// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Palettes.h"

#include "random/Random.h"

namespace zelmora {

namespace {

struct Rgb {
    int r, g, b;
};

// Palette A; B and C are A with a few colours swapped for lighter ones.
// clang-format off
constexpr std::array<Rgb, kPaletteSize> kPaletteA{{
    {255, 192, 192}, {255, 128, 128}, {255, 0, 0},     {255, 192, 128}, {255, 128, 0},   {255, 255, 192},
    {255, 255, 0},   {192, 64, 0},    {128, 255, 128}, {0, 192, 0},     {192, 255, 255}, {0, 255, 255},
    {192, 192, 255}, {255, 192, 255}, {255, 192, 255}, {224, 224, 224}, {0, 0, 255},     {255, 0, 255},
}};
// clang-format on

struct Replacement {
    int k;
    Rgb colour;
};

// B: no pure red (3) and no pure blue (17). C: B with cyan instead of the light yellow (6).
constexpr std::array<Replacement, 2> kChangesB{{{3, {255, 192, 192}}, {17, {255, 192, 255}}}};
constexpr std::array<Replacement, 3> kChangesC{{{3, {255, 192, 192}}, {17, {255, 192, 255}}, {6, {0, 255, 255}}}};

template <std::size_t N>
Rgb changedOr(const std::array<Replacement, N>& changes, int k)
{
    for (const Replacement& change : changes)
        if (change.k == k) return change.colour;
    return kPaletteA[k - 1];
}

}   // namespace

QColor paletteColour(Palette palette, int k)
{
    Rgb rgb{};
    switch (palette) {
    case Palette::A: rgb = kPaletteA[k - 1]; break;
    case Palette::B: rgb = changedOr(kChangesB, k); break;
    case Palette::C: rgb = changedOr(kChangesC, k); break;
    }
    return QColor(rgb.r, rgb.g, rgb.b);
}

QColor drawBackground(Random& random, Palette palette)
{
    return paletteColour(palette, draw(random, kPaletteSize, 1));
}

}   // namespace zelmora
