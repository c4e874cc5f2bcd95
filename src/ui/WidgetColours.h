// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls that keep colours of their own on a page of another colour.
#include <QColor>
#include <optional>

class QWidget;

namespace zelmora {

// Fills the control's background with `fill` and, when given, draws its text in `text`.
void setFill(QWidget* widget, const QColor& fill, std::optional<QColor> text = std::nullopt);

}   // namespace zelmora
