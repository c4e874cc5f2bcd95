// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureLabel.h"

#include "ui/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zelmora {

// Draws a label's text beside an optional SVG, working out both places from the current size at
// every paint, so a resize needs no bookkeeping. The text's place follows from the picture's, and
// the font is then measured against what is left.
PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void PictureLabel::setPicture(const QString& resourcePath)
{
    picturePath_ = resourcePath;
    renderer_ = resourcePath.isEmpty() ? nullptr : sharedSvg(resourcePath);
    update();
}

QRect PictureLabel::pictureRect() const
{
    return renderer_ ? QRect(0, 0, height(), height()) : QRect();
}

QRect PictureLabel::textRect() const
{
    // At a height of 60 the picture is 60 wide and the gap 10, so the text starts at 70.
    const int gap = renderer_ ? height() / 6 : 0;
    return rect().adjusted(pictureRect().width() + gap, 0, 0, 0);
}

QFont PictureLabel::textFont() const
{
    QFont fitted = font();
    const QRect place = textRect();
    // Works on a font sized in pixels: one sized in points reports -1 and is left as it is.
    while (fitted.pixelSize() > 6 && QFontMetrics(fitted).horizontalAdvance(text()) > place.width())
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void PictureLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (renderer_) renderer_->render(&painter, QRectF(pictureRect()));
    painter.setFont(textFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(textRect(), int(alignment()), text());
}

}   // namespace zelmora
