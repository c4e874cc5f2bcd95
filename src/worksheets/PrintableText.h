// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a worksheet box as the printer gets it: with CR LF line ends, broken into lines by
// SpezzaRighe.
#include <QString>

class QPlainTextEdit;

namespace zelmora {

// What the box holds, each line ended by CR LF, as the sheet generators write it (the box itself
// keeps a single line break, also for the lines the user types).
QString textWithCrLf(const QPlainTextEdit& box);

// `text` with `mark` after its heading (its first line that is not empty), three blanks between.
QString markedHeading(const QString& text, const QString& mark);

// `text` broken with SpezzaRighe at `width` characters. Every character counts as one, accented
// letters included, and none is ever cut in two.
QString wrapForPrinting(const QString& text, int width);

}   // namespace zelmora
