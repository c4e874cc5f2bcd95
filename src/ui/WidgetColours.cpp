// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WidgetColours.h"

#include <QWidget>

namespace zelmora {

void setFill(QWidget* widget, const QColor& fill, std::optional<QColor> text)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, fill);
    if (text) colours.setColor(QPalette::WindowText, *text);
    widget->setPalette(colours);
    // A plain child widget lets its parent's background show through unless this is on, so the
    // Window colour would go unseen.
    widget->setAutoFillBackground(true);
}

}   // namespace zelmora
