// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well text reads on a background, by the WCAG figures: the contrast ratio of two colours
// (1:1 to 21:1; 4.5:1 is the least for ordinary text), and the text colour, black or white, that
// reads better on a background.
#include <QColor>

namespace zelmora {

double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);
// Black or white, whichever stands out more; either way at least 4.5:1 on any colour.
QColor readableTextOn(const QColor& background);

}   // namespace zelmora
