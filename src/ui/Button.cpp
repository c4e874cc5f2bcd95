// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Button.h"

#include "ui/CaptionBreaks.h"
#include "ui/SvgPicture.h"
#include "ui/TabOrder.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>

#include <deque>

namespace zelmora {

namespace {

// What a screen reader is told of a Button: a push button that can be pressed, named by its
// accessible name, by its pattern filled with the caption, or by its caption.
class ButtonAccessible final : public QAccessibleWidget {
public:
    explicit ButtonAccessible(Button* button) : QAccessibleWidget(button, QAccessible::Button) {}

    // A button that only shows news (an answer's face) is a notification: screen readers speak
    // one as it comes into view.
    QAccessible::Role role() const override { return notifies() ? QAccessible::Notification : QAccessible::Button; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) return static_cast<const Button*>(widget())->accessibleText();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = static_cast<const Button*>(widget())->isDown();
        return state;
    }
    QStringList actionNames() const override
    {
        if (notifies()) return QAccessibleWidget::actionNames();
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            if (widget()->isEnabled()) static_cast<Button*>(widget())->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    bool notifies() const { return widget()->property(Button::kNotification).toBool(); }
};

QAccessibleInterface* buttonAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("zelmora::Button"))
        if (auto* button = qobject_cast<Button*>(object)) return new ButtonAccessible(button);
    return nullptr;
}

}   // namespace

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(buttonAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::StrongFocus);
}

QString Button::accessibleText() const
{
    if (!accessibleName().isEmpty()) return accessibleName();
    const QString caption = text().simplified();
    if (accessiblePattern_.isEmpty()) return caption;
    QString name = accessiblePattern_;
    return name.replace(QLatin1String("{caption}"), caption).simplified();
}

void Button::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (event->modifiers() == Qt::NoModifier && focusToward(*this, event->key())) return event->accept();
        return QPushButton::keyPressEvent(event);
    default: break;
    }
    // In a dialog Enter stays the dialog's: it presses its default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || qobject_cast<QDialog*>(window())) return QPushButton::keyPressEvent(event);
    if (!event->isAutoRepeat()) setDown(true);
    event->accept();
}

void Button::keyReleaseEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || qobject_cast<QDialog*>(window())) return QPushButton::keyReleaseEvent(event);
    event->accept();
    if (event->isAutoRepeat() || !isDown()) return;
    setDown(false);
    click();
}

void Button::setPicture(const QString& resourcePath)
{
    picturePath_ = resourcePath;
    renderer_ = resourcePath.isEmpty() ? nullptr : sharedSvg(resourcePath);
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

namespace {

constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

bool captionFits(QFont& font, int pixelSize, const QRect& area, const QString& caption)
{
    font.setPixelSize(pixelSize);
    const QRect needed = QFontMetrics(font).boundingRect(area, kCaptionFlags, caption);
    return needed.height() <= area.height() && needed.width() <= area.width();
}

// The largest pixel size, from the font's own down to 7 px, at which the wrapped caption fits the
// area; 7 px when none does. Widths do not grow exactly with the size of the type (a caption that
// just fits one window may wrap onto a line too many in another), so the size is searched for, by
// halving the range: a handful of measurements instead of one for every pixel.
QFont fitCaption(QFont font, const QRect& area, const QString& caption)
{
    constexpr int kSmallestPixels = 7;
    const int designed = font.pixelSize();
    if (caption.isEmpty() || designed <= 0 || area.isEmpty() || designed < kSmallestPixels) return font;
    QFont trial = font;
    if (captionFits(trial, designed, area, caption)) return font;
    // Sizes above `high` do not fit; `best` is the largest size known to fit, or the smallest.
    int best = kSmallestPixels;
    int low = kSmallestPixels + 1;
    int high = designed - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (captionFits(trial, middle, area, caption)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    font.setPixelSize(best);
    return font;
}

// The fitted fonts worked out so far, for every caption, box and font. Pages come and go and ask
// for the same ones again, and each size tried means a font engine found anew, which is slow once
// Qt's font cache has let it go after a pause. The table is small; when full it starts over.
QFont rememberedFit(const QFont& font, const QRect& area, const QString& caption)
{
    constexpr qsizetype kMostKept = 2048;
    static QHash<QString, QFont> fits;
    const QString key = caption + QChar(0) + QString::number(area.width()) + QLatin1Char('x')
                        + QString::number(area.height()) + QChar(0) + font.key();
    const auto found = fits.constFind(key);
    if (found != fits.constEnd()) return *found;
    if (fits.size() >= kMostKept) fits.clear();
    return fits.insert(key, fitCaption(font, area, caption)).value();
}

// Qt's styles keep the bevels they draw in QPixmapCache, under the identity of the palette they
// were drawn with. Every widget resolves a palette of its own, so the bevels of a page that is gone
// could never be found again and each new page filled the cache further with pictures nobody would
// ask for. Buttons of the same colours hand the style one and the same palette instead: a bevel
// drawn once is drawn from the cache on every page. There are few sets of colours (the page
// backgrounds and a few buttons of their own colours); should there ever be many, the oldest are
// let go rather than kept.
const QPalette& sharedPalette(const QPalette& colours)
{
    constexpr std::size_t kMostKept = 64;
    static std::deque<QPalette> kept;
    for (const QPalette& palette : kept)
        if (palette == colours) return palette;
    if (kept.size() == kMostKept) kept.pop_front();
    kept.push_back(colours);
    return kept.back();
}

}   // namespace

QFont Button::captionFont() const
{
    const QSize area = contentRect().size();
    const QString caption = keepOperatorsWithNumbers(text());
    const QFont own = font();
    if (!fitted_ || fitted_->text != caption || fitted_->area != area || fitted_->font != own)
        fitted_ = FittedCaption{caption, area, own, rememberedFit(own, contentRect(), caption)};
    return fitted_->fitted;
}

void Button::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    option.palette = sharedPalette(option.palette);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const int margin = std::max(2, height() / 14);
    QRect content = contentRect();
    if (isDown()) content.translate(1, 1);   // the content sinks with the button
    painter.setFont(captionFont());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));

    const QString caption = keepOperatorsWithNumbers(text());
    if (renderer_ && renderer_->isValid()) {
        QRect pictureArea = content;
        if (!caption.isEmpty()) {
            // The caption keeps every line it wraps into; the picture takes what is left.
            const int textHeight =
                painter.boundingRect(content, Qt::AlignCenter | Qt::TextWordWrap, caption).height() + 2;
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
    if (!caption.isEmpty()) painter.drawText(content, Qt::AlignCenter | Qt::TextWordWrap, caption);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(margin / 2 + 1, margin / 2 + 1, -margin / 2 - 1, -margin / 2 - 1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}   // namespace zelmora
