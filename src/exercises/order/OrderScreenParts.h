// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the number-order screens share in their look: the design area and the boxes that show
// a number in the system's window colours.
#include <QRect>
#include <QSize>

class QLabel;

namespace zelmora {

class Page;

// The design area of the number-order screens, in twips.
inline constexpr QSize kOrderDesign{9600, 6600};

// A label showing a number in Arial bold, centred, in the system's window background and window
// text colours, so it stands out whatever the page's background.
QLabel* addNumberBox(Page& page, const QString& name, const QRect& twips, double points);

}   // namespace zelmora
