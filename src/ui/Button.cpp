#include "ui/Button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>

namespace zelmora {

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void Button::setPicture(const QString& resourcePath)
{
    picturePath_ = resourcePath;
    delete renderer_;
    renderer_ = resourcePath.isEmpty() ? nullptr : new QSvgRenderer(resourcePath, this);
    update();
}

QSize Button::sizeHint() const
{
    return QPushButton::sizeHint();
}

QRect Button::contentRect() const
{
    const int margin = std::max(2, height() / 14);
    return rect().adjusted(margin, margin, -margin, -margin);
}

QFont Button::captionFont() const
{
    constexpr int kSmallestPixels = 6;
    constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont fitted = font();
    const QRect area = contentRect();
    if (text().isEmpty() || fitted.pixelSize() <= 0 || area.isEmpty()) return fitted;
    // Widths do not grow exactly with the size of the type: a caption that just fits one window
    // may wrap onto a line too many in another.
    for (int size = fitted.pixelSize(); size > kSmallestPixels; --size) {
        fitted.setPixelSize(size);
        const QRect needed = QFontMetrics(fitted).boundingRect(area, kFlags, text());
        if (needed.height() <= area.height() && needed.width() <= area.width()) break;
    }
    return fitted;
}

void Button::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const int margin = std::max(2, height() / 14);
    QRect content = contentRect();
    if (isDown()) content.translate(1, 1);   // the content sinks with the button
    painter.setFont(captionFont());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));

    const QString caption = text();
    if (renderer_ && renderer_->isValid()) {
        QRect pictureArea = content;
        if (!caption.isEmpty()) {
            // The caption keeps every line it wraps into; the picture takes what is left.
            const int textHeight = painter.boundingRect(content, Qt::AlignCenter | Qt::TextWordWrap, caption).height() + 2;
            pictureArea.setBottom(content.bottom() - textHeight);
            content.setTop(pictureArea.bottom() + 1);
        }
        QSizeF size = renderer_->defaultSize();
        size.scale(pictureArea.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(0, 0), size);
        target.moveCenter(QRectF(pictureArea).center());
        if (!isEnabled()) painter.setOpacity(0.45);
        renderer_->render(&painter, target);
        painter.setOpacity(1.0);
    }
    if (!caption.isEmpty())
        painter.drawText(content, Qt::AlignCenter | Qt::TextWordWrap, caption);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(margin / 2 + 1, margin / 2 + 1, -margin / 2 - 1, -margin / 2 - 1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace zelmora
