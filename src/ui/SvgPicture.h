// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture from the resources, stretched to fill its whole box, as a picture control with
// stretching shows its image.
#include <QWidget>

class QSvgRenderer;

namespace zelmora {

class SvgPicture : public QWidget {
    Q_OBJECT
public:
    // `resourcePath` is an SVG such as ":/pictures/abaco_vuoto.svg".
    explicit SvgPicture(const QString& resourcePath, QWidget* parent = nullptr);

    QString picture() const { return path_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
    QSvgRenderer* renderer_;
};

}   // namespace zelmora
