// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SvgPicture.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <cmath>

namespace zelmora {

namespace {

int parses = 0;

}   // namespace

QSvgRenderer* sharedSvg(const QString& resourcePath)
{
    // Owned by the application, so they go with it; a few small files, parsed once each.
    static QHash<QString, QPointer<QSvgRenderer>> renderers;
    // A path not seen before gets a null entry here, and a QPointer turns null when its renderer
    // is deleted, so both cases lead to the parsing below.
    QPointer<QSvgRenderer>& renderer = renderers[resourcePath];
    if (!renderer) {
        renderer = new QSvgRenderer(resourcePath, QCoreApplication::instance());
        renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
        ++parses;
    }
    return renderer;
}

int svgFilesParsed()
{
    return parses;
}

QPixmap svgPixmap(const QString& resourcePath, int side, qreal pixelRatio)
{
    // Rounded up so that a fractional ratio cuts nothing off: side 25 at ratio 1.5 gives 37.5,
    // hence a square of 38 pixels.
    const int pixels = static_cast<int>(std::ceil(side * pixelRatio));
    QPixmap picture(pixels, pixels);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    sharedSvg(resourcePath)->render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
    // Set only after drawing: with the ratio already on the pixmap the painter would count in
    // logical units, and a rectangle of `pixels` would run past the edge.
    picture.setDevicePixelRatio(pixelRatio);
    return picture;
}

SvgPicture::SvgPicture(const QString& resourcePath, QWidget* parent)
    : QWidget(parent),
      path_(resourcePath),
      renderer_(sharedSvg(resourcePath))
{}

void SvgPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    renderer_->render(&painter, QRectF(rect()));
}

}   // namespace zelmora
