// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label with a picture on its left: the picture as tall as the label, the text beside it, shrunk
// where it would not fit. A screen reader reads it as any label: its text.
#include <QLabel>

class QSvgRenderer;

namespace zelmora {

class PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget* parent = nullptr);

    // An SVG of the resources; empty: no picture.
    void setPicture(const QString& resourcePath);
    QString picture() const { return picturePath_; }
    // Where the picture and the text are drawn.
    QRect pictureRect() const;
    QRect textRect() const;
    // The font the text is drawn in: the label's own, or smaller so that it fits its place.
    QFont textFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picturePath_;
    QSvgRenderer* renderer_ = nullptr;   // shared, not owned
};

}   // namespace zelmora
