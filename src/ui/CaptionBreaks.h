// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a caption may break when it wraps: never between a comparison or equals sign and what it
// compares ("= > 10", "<= 10", "=>10" stay whole on one line).
#include <QString>

namespace zelmora {

// The caption with the blanks that follow a word made only of operator signs turned into
// non-breaking ones; what it shows is unchanged.
QString keepOperatorsWithNumbers(const QString& caption);

}   // namespace zelmora
