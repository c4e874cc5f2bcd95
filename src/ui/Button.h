// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A command button whose caption wraps over several lines inside the button, optionally with a
// picture above the caption (or filling the button when there is no caption). Captions are kept
// exactly as given, runs of blanks included.
#include <QFont>
#include <QPushButton>
#include <QString>

#include <optional>

class QSvgRenderer;

namespace zelmora {

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(const QString& caption = {}, QWidget* parent = nullptr);

    // A picture from the resources (an SVG path such as ":/pictures/stop.svg").
    void setPicture(const QString& resourcePath);
    QString picture() const { return picturePath_; }
    // The renderer the picture is drawn with: one per file, shared by every button showing it.
    const QSvgRenderer* pictureRenderer() const { return renderer_; }

    QSize sizeHint() const override;

    // The name a screen reader speaks, made from the caption as it changes: "numero {caption}".
    // Empty: the caption itself, or the accessible name when one is set.
    void setAccessiblePattern(const QString& pattern) { accessiblePattern_ = pattern; }
    QString accessibleText() const;
    // A button that only shows news (a face after an answer) carries this property set to true:
    // screen readers are told it is a notification, not a button to press.
    static constexpr const char* kNotification = "accessibleNotification";

    // Inside the bevel: where the picture and the caption go.
    QRect contentRect() const;
    // The font the caption is drawn in: the button's own, or smaller where the wrapped caption
    // would not fit the button otherwise, so no caption is ever cut off. Worked out once for each
    // caption, size and font, not on every paint.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter and Return press the focused button as Space does: down on the press, clicked on the
    // release, so the release never reaches the control that takes the focus after the click.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // The caption font worked out last, and what it was worked out for. setText() is not virtual,
    // so the caption, the area and the font are compared each time rather than watched.
    struct FittedCaption {
        QString text;
        QSize area;
        QFont font;
        QFont fitted;
    };

    QString picturePath_;
    QString accessiblePattern_;
    QSvgRenderer* renderer_ = nullptr;   // shared, not owned
    mutable std::optional<FittedCaption> fitted_;
};

}   // namespace zelmora
