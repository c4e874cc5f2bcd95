// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusFrame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zelmora {

const QColor FocusFrame::kOuter{0, 0, 0};
const QColor FocusFrame::kInner{255, 220, 0};

FocusFrame::FocusFrame(QWidget* area, std::function<double()> scale)
    : QWidget(area),
      area_(area),
      scale_(std::move(scale))
{
    // The frame lies over the whole control, middle included, so clicks must pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

int FocusFrame::band() const
{
    // At 0.1 pixels per twip a band is 3 pixels; at 0.04 it would round to 1, and the floor keeps
    // it at 2.
    return std::max(2, static_cast<int>(std::lround(kBandTwips * scale_())));
}

void FocusFrame::follow(QWidget* focused)
{
    // The filter leaves the former control before target_ moves on; a control deleted meanwhile
    // has already turned the QPointer null.
    if (target_) target_->removeEventFilter(this);
    // Focus on the area itself, outside it or nowhere gives null, and fit() then hides the frame.
    target_ = focused && focused != area_ && area_->isAncestorOf(focused) ? focused : nullptr;
    if (target_) target_->installEventFilter(this);
    fit();
}

void FocusFrame::fit()
{
    if (!target_ || !target_->isVisibleTo(area_)) {
        hide();
        return;
    }
    // Two bands on each side: with bands of 2 pixels, a 100 x 40 control gets a 108 x 48 frame.
    const int width = 2 * band();
    const QRect control(target_->mapTo(area_, QPoint(0, 0)), target_->size());
    setGeometry(control.adjusted(-width, -width, width, width));
    // Siblings created after the frame would otherwise cover it.
    raise();
    show();
    update();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide: fit(); break;
        default: break;
        }
    }
    // The event is only watched, so the control still receives it.
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int b = band();
    const QRect outer = rect();
    const QRect inner = outer.adjusted(b, b, -b, -b);
    // Each band is a ring of four strips, drawn outside the control it frames.
    const auto ring = [&painter](const QRect& box, int w, const QColor& colour) {
        painter.fillRect(QRect(box.left(), box.top(), box.width(), w), colour);
        // QRect::bottom() is top + height - 1, hence the + 1: for top 0, height 48 and w 2 the
        // strip covers rows 46 and 47.
        painter.fillRect(QRect(box.left(), box.bottom() - w + 1, box.width(), w), colour);
        painter.fillRect(QRect(box.left(), box.top(), w, box.height()), colour);
        painter.fillRect(QRect(box.right() - w + 1, box.top(), w, box.height()), colour);
    };
    ring(outer, b, kOuter);
    ring(inner, b, kInner);
}

}   // namespace zelmora
