// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/models/Bar.h"

#include <QPainter>

namespace zelmora::models {

// Paints a filled rectangle through Shape and then its caption in black, centred on top; setText
// stores a new caption and asks Qt for a repaint.
Bar::Bar(QColor color, QWidget* parent) : Shape(Kind::Rectangle, color, parent)
{}

void Bar::setText(const QString& text)
{
    text_ = text;
    update();
}

void Bar::paintEvent(QPaintEvent* event)
{
    Shape::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

}   // namespace zelmora::models
