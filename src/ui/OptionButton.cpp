// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zelmora {

namespace {

// The indicator, which grows with the font so it scales with the page, and beside it the caption
// wrapped over as many lines as it needs.
void paintToggle(QAbstractButton& button, QStyle::PrimitiveElement indicator, QStyleOptionButton option)
{
    QStylePainter painter(&button);
    // Painted first, since the indicator and the caption are drawn on top of it.
    if (button.autoFillBackground()) painter.fillRect(button.rect(), button.palette().color(QPalette::Window));
    // Three quarters of the font's height, never under 10 pixels. A height of 20 gives a side of
    // 15, set 3 pixels from the left edge and centred from top to bottom.
    const int side = std::max(10, button.fontMetrics().height() * 3 / 4);
    option.rect = QRect(side / 4, (button.height() - side) / 2, side, side);
    painter.drawPrimitive(indicator, option);

    // right() is the last pixel inside the indicator, so with a side of 15 at x 3 it is 17, and
    // the caption starts at 17 + 7 = 24.
    const QRect text = button.rect().adjusted(option.rect.right() + option.rect.width() / 2, 0, 0, 0);
    constexpr int kFlags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap;
    painter.setPen(
        button.palette().color(button.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, kFlags, button.text());
    if (button.hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(&button);
        // The frame hugs the wrapped caption, not the whole button. It has to be measured with the
        // same rectangle and flags as the drawn text, or it would not match the lines on screen.
        focus.rect = painter.boundingRect(text, kFlags, button.text()).adjusted(-2, -1, 2, 1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}   // namespace

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{}

void OptionButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintToggle(*this, QStyle::PE_IndicatorRadioButton, option);
}

CheckButton::CheckButton(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{}

void CheckButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintToggle(*this, QStyle::PE_IndicatorCheckBox, option);
}

}   // namespace zelmora
