// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TwipsLayout.h"

#include "ui/DialogScale.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zelmora {

TwipsLayout::TwipsLayout(QWidget* area, QSize designSize) : QObject(area), area_(area), design_(designSize)
{
    area->installEventFilter(this);
    computeScale();
}

TwipsLayout::Entry& TwipsLayout::entryFor(QWidget* widget)
{
    auto it = entries_.find(widget);
    if (it == entries_.end()) {
        it = entries_.insert(widget, Entry{widget, std::nullopt, std::nullopt});
        connect(widget, &QObject::destroyed, this, [this, widget] { entries_.remove(widget); });
    }
    return it.value();
}

void TwipsLayout::place(QWidget* widget, int x, int y, int width, int height)
{
    Entry& entry = entryFor(widget);
    entry.rect = QRect(x, y, width, height);
    apply(entry);
}

void TwipsLayout::setFont(QWidget* widget, const FontSpec& font)
{
    Entry& entry = entryFor(widget);
    entry.font = font;
    apply(entry);
}

QRect TwipsLayout::designRect(const QWidget* widget) const
{
    auto it = entries_.constFind(widget);
    return (it != entries_.constEnd() && it->rect) ? *it->rect : QRect();
}

QRect TwipsLayout::toPixels(const QRect& twips) const
{
    // Edges are scaled, not sizes, so neighbours that touch at design still touch when scaled.
    const auto px = [this](double v, double off) { return static_cast<int>(std::lround(v * scale_ + off)); };
    const int left = px(twips.x(), offset_.x());
    const int top = px(twips.y(), offset_.y());
    const int right = px(twips.x() + twips.width(), offset_.x());
    const int bottom = px(twips.y() + twips.height(), offset_.y());
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

int TwipsLayout::pixelSizeFor(double points) const
{
    // One point is 20 twips.
    return std::max(1, static_cast<int>(std::lround(points * 20.0 * scale_)));
}

QFont TwipsLayout::fontFor(const FontSpec& spec) const
{
    QFont font(spec.family);
    font.setPixelSize(pixelSizeFor(std::max(spec.points, smallest_)));
    font.setBold(spec.bold);
    return font;
}

void TwipsLayout::apply(const Entry& entry) const
{
    if (!entry.widget) return;
    if (entry.rect) entry.widget->setGeometry(toPixels(*entry.rect));
    // Before the area has a size of its own the scale means nothing: a font at it would be found,
    // shaped and measured only to be replaced as the page comes on show. The first resize brings it.
    if (entry.font && area_ && area_->testAttribute(Qt::WA_Resized)) entry.widget->setFont(fontFor(*entry.font));
}

void TwipsLayout::computeScale()
{
    if (!area_ || design_.isEmpty()) return;
    const QSize size = area_->size();
    if (size.isEmpty()) return;
    scale_ = std::min(size.width() / double(design_.width()), size.height() / double(design_.height()));
    // Published for the dialogs that open over the page.
    area_->setProperty(kTwipsScaleProperty, scale_);
    // The design is centred in the area; the background fills the rest.
    offset_ =
        QPointF((size.width() - design_.width() * scale_) / 2.0, (size.height() - design_.height() * scale_) / 2.0);
}

void TwipsLayout::relayout()
{
    computeScale();
    for (const Entry& entry : std::as_const(entries_)) apply(entry);
    emit scaled();
}

bool TwipsLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == area_ && event->type() == QEvent::Resize) relayout();
    return QObject::eventFilter(watched, event);
}

}   // namespace zelmora
