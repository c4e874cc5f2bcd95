// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small drawn controls that make up every picture of numbers: filled rectangles and circles,
// and straight lines. Each is a widget of its own, so it can be named, shown and hidden one by
// one, and its colour read back.
#include <QColor>
#include <QWidget>

namespace zelmora {

class Shape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    // A rectangle fills its box; a circle is as wide as the box's smaller side, centred in it.
    enum class Kind { Rectangle, Circle };
    explicit Shape(Kind kind = Kind::Rectangle, QColor color = Qt::black, QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QColor borderColor() const { return border_; }
    void setBorderColor(const QColor& color);
    Kind kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor color_;
    QColor border_ = Qt::black;
};

// A horizontal or vertical line drawn across its whole box.
class Line : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    explicit Line(QColor color = Qt::black, QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

}   // namespace zelmora
