// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three background palettes of the screens, and the random draw among their 18 colours.
#include <QColor>
#include <array>

namespace zelmora {

class Random;

enum class Palette { A, B, C };

constexpr int kPaletteSize = 18;

// Colour k (1..18) of a palette.
QColor paletteColour(Palette palette, int k);
// Int(r * 18) + 1 and its colour.
QColor drawBackground(Random& random, Palette palette);

}   // namespace zelmora
