// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Shapes.h"

#include <QPainter>

namespace zelmora {

Shape::Shape(Kind kind, QColor color, QWidget* parent) : QWidget(parent), kind_(kind), color_(color)
{
    // Clicks pass through to the widget beneath, so a drawn shape never blocks a control it
    // covers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void Shape::setBorderColor(const QColor& color)
{
    border_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, kind_ == Kind::Circle);
    painter.setBrush(color_);
    // The border grows with the smaller side but is never thinner than 1: a side of 48 gives 2, a
    // side of 12 gives 1.
    const qreal pen = std::max(1.0, std::min(width(), height()) / 24.0);
    painter.setPen(QPen(border_, pen));
    // A pen draws half its width on either side of the outline, so the box shrinks by that half to
    // keep the border inside the widget.
    QRectF box = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    if (kind_ == Kind::Circle) {
        // A circle stands centred in its box, however wide the box (a bead in a 540x435 box).
        const qreal side = std::min(box.width(), box.height());
        QRectF circle(0, 0, side, side);
        circle.moveCenter(box.center());
        painter.drawEllipse(circle);
    } else {
        painter.drawRect(box);
    }
}

Line::Line(QColor color, QWidget* parent) : QWidget(parent), color_(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Thickness and direction come from the widget's own size.
    painter.fillRect(rect(), color_);
}

}   // namespace zelmora
