// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of a number as tens and units (bars and squares, or beads on an abacus) are made of
// named shapes on a page, one control per bar, square or bead. A picture shows its tens and its
// units each as a prefix of a control array: the first t of the tens, the first u of the units.
// The same pictures serve the exercise screens and the printed worksheets, at any place and size.
#include "ui/Shapes.h"

#include "numbers/Language.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

namespace zelmora {

class Page;

// Where a picture stands on its page: its design rectangles, in twips, are scaled by `scale` and
// moved to `origin` (in the page's twips).
struct TwipsFrame {
    QPoint origin{0, 0};
    double scale = 1.0;
    QRect map(const QRect& twips) const;
    double points(double designPoints) const { return designPoints * scale; }
};

// `count` boxes of one size, one above the other from the bottom up: the first box's top is
// `firstTop`, each next one `step` twips higher.
QList<QRect> columnUpwards(int left, int firstTop, QSize size, int count, int step);

// A control array of shapes of which exactly the first shown() are visible.
class ShapeArray {
public:
    struct Style {
        Shape::Kind kind;
        QColor color;
    };

    ShapeArray() = default;
    // Creates one hidden shape per rectangle, named name(firstIndex), name(firstIndex + 1), ...
    ShapeArray(Page& page, const TwipsFrame& frame, const QString& name, int firstIndex, Style style,
               const QList<QRect>& twips);

    int capacity() const { return int(shapes_.size()); }
    int shown() const { return shown_; }
    Shape* at(int i) const { return shapes_.at(i); }

    // Shows the first `count` shapes (clamped to 0..capacity) and hides the rest.
    void setShown(int count);
    // One more shape; false, and nothing changes, when all are shown.
    bool add();
    // The last shown shape goes; false, and nothing changes, when none is shown.
    bool takeOff();

private:
    QList<Shape*> shapes_;
    int shown_ = 0;
};

// A picture of a number as tens and units.
class PlaceValuePicture {
public:
    virtual ~PlaceValuePicture() = default;
    PlaceValuePicture() = default;
    PlaceValuePicture(const PlaceValuePicture&) = delete;
    PlaceValuePicture& operator=(const PlaceValuePicture&) = delete;

    ShapeArray& tens() { return tens_; }
    ShapeArray& units() { return units_; }
    const ShapeArray& tens() const { return tens_; }
    const ShapeArray& units() const { return units_; }

    // 10 x tens shown + units shown.
    int value() const;
    // Nothing shown.
    void clear();
    // A ten for every 10 while more than 9 is left, then the units that are left.
    void showNumber(int numero);
    // What a sighted child sees, in words, for a screen reader: "abaco: nelle decine una pallina,
    // nelle unità quattro palline".
    virtual QString description() const = 0;

protected:
    ShapeArray tens_;
    ShapeArray units_;
    // The language the description is written in: the program's when the picture was made.
    numbers::Language language_ = numbers::Language::Italian;
};

}   // namespace zelmora
