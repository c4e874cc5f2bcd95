// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zelmora {

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{}

QRect OptionButton::indicatorRect() const
{
    // The round indicator grows with the font, so it scales with the page.
    const int side = std::max(10, fontMetrics().height() * 3 / 4);
    return QRect(side / 4, (height() - side) / 2, side, side);
}

void OptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    if (autoFillBackground()) painter.fillRect(rect(), palette().color(QPalette::Window));

    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = indicatorRect();
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);

    const QRect text = rect().adjusted(option.rect.right() + option.rect.width() / 2, 0, 0, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, this->text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.boundingRect(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, this->text())
                         .adjusted(-2, -1, 2, 1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}   // namespace zelmora
