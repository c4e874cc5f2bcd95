// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawings/PlaceValuePicture.h"

#include "base/Page.h"
#include "numbers/TensUnits.h"

#include <algorithm>
#include <cmath>

namespace zelmora {

// Places shapes on a page and shows a number by how many of them are visible. Design rectangles
// pass through map() once, when the shapes are created hidden; from then on shown_ and visibility
// change together, so the visible shapes stay a prefix. A picture's value is worked out from the
// two counts, not stored.
QRect TwipsFrame::map(const QRect& twips) const
{
    const auto scaled = [this](int v) { return int(std::lround(v * scale)); };
    // The origin is added unscaled: x 101 at scale 0.5 with origin 1000 gives 1000 + 51 = 1051.
    return QRect(origin.x() + scaled(twips.x()), origin.y() + scaled(twips.y()), scaled(twips.width()),
                 scaled(twips.height()));
}

QList<QRect> columnUpwards(int left, int firstTop, QSize size, int count, int step)
{
    QList<QRect> boxes;
    // y grows downwards, so a higher box has a smaller top: 1000, 900, 800 for step 100.
    for (int k = 0; k < count; ++k) boxes.append(QRect(QPoint(left, firstTop - k * step), size));
    return boxes;
}

ShapeArray::ShapeArray(Page& page, const TwipsFrame& frame, const QString& name, int firstIndex, Style style,
                       const QList<QRect>& twips)
{
    for (int i = 0; i < twips.size(); ++i) {
        Shape* shape = page.addControl(new Shape(style.kind, style.color), Page::indexed(name, firstIndex + i),
                                       frame.map(twips[i]));
        shape->hide();
        shapes_.append(shape);
    }
}

void ShapeArray::setShown(int count)
{
    shown_ = std::clamp(count, 0, capacity());
    for (int i = 0; i < capacity(); ++i) shapes_[i]->setVisible(i < shown_);
}

bool ShapeArray::add()
{
    if (shown_ >= capacity()) return false;
    // shown_ is also the index of the first hidden shape, so it is read before it grows; takeOff()
    // lowers it first.
    shapes_[shown_++]->show();
    return true;
}

bool ShapeArray::takeOff()
{
    if (shown_ <= 0) return false;
    shapes_[--shown_]->hide();
    return true;
}

int PlaceValuePicture::value() const
{
    return numbers::valueOf({tens_.shown(), units_.shown()});
}

void PlaceValuePicture::clear()
{
    tens_.setShown(0);
    units_.setShown(0);
}

// Each part is clamped to its array, so after a number too big for the picture value() returns
// less than numero.
void PlaceValuePicture::showNumber(int numero)
{
    const numbers::TensAndUnits parts = numbers::splitTensUnits(numero);
    tens_.setShown(parts.tens);
    units_.setShown(parts.units);
}

}   // namespace zelmora
