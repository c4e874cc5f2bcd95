// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order the Tab key visits the controls of a page in: the order they are read in, row by row
// from the top, left to right within a row, whatever order they were made in.
#include <QList>

class QWidget;

namespace zelmora {

// Orders the controls directly inside `area` that take the focus from the keyboard.
void orderTabsByPlace(QWidget& area);

// Puts a block of controls (the keys beside an answer box) right after `first` in the order, in
// their own reading order; the rest of the order stays as it was.
void orderTabsAfter(QWidget& first, const QList<QWidget*>& block);

// The arrow keys among the controls beside each other (a row of number buttons, the signs): moves
// the focus from `from` to the nearest control of the same area in the direction of the arrow
// `key`. False, and the focus stays, when there is none that way.
bool focusToward(QWidget& from, int key);

}   // namespace zelmora
