// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture from the resources, stretched to fill its whole box, as a picture control with
// stretching shows its image. Every SVG file is parsed once for the whole run: the controls that
// show it, on every page, draw from one renderer.
#include <QPixmap>
#include <QWidget>

class QSvgRenderer;

namespace zelmora {

// The one renderer of an SVG file such as ":/pictures/stop.svg", parsed on first use and kept
// until the application ends. Stretches the picture to whatever box it is drawn in.
QSvgRenderer* sharedSvg(const QString& resourcePath);
// How many times an SVG file has been parsed so far (once per file).
int svgFilesParsed();
// The picture drawn sharp on a transparent square of `side` pixels on a screen of `pixelRatio`
// device pixels per pixel, through its one renderer.
QPixmap svgPixmap(const QString& resourcePath, int side, qreal pixelRatio = 1.0);

class SvgPicture : public QWidget {
    Q_OBJECT
public:
    // `resourcePath` is an SVG such as ":/pictures/abaco_vuoto.svg".
    explicit SvgPicture(const QString& resourcePath, QWidget* parent = nullptr);

    QString picture() const { return path_; }
    const QSvgRenderer* renderer() const { return renderer_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
    QSvgRenderer* renderer_;
};

}   // namespace zelmora
