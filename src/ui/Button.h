#pragma once
// A command button whose caption wraps over several lines inside the button, optionally with a
// picture above the caption (or filling the button when there is no caption). Captions are kept
// exactly as given, runs of blanks included.
#include <QPushButton>
#include <QString>

class QSvgRenderer;

namespace zelmora {

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(const QString& caption = {}, QWidget* parent = nullptr);

    // A picture from the resources (an SVG path such as ":/pictures/stop.svg").
    void setPicture(const QString& resourcePath);
    QString picture() const { return picturePath_; }

    QSize sizeHint() const override;

    // Inside the bevel: where the picture and the caption go.
    QRect contentRect() const;
    // The font the caption is drawn in: the button's own, or smaller where the wrapped caption
    // would not fit the button otherwise, so no caption is ever cut off.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picturePath_;
    QSvgRenderer* renderer_ = nullptr;
};

} // namespace zelmora
