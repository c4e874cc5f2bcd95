// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SvgPicture.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

namespace zelmora {

namespace {

int parses = 0;

}   // namespace

QSvgRenderer* sharedSvg(const QString& resourcePath)
{
    // Owned by the application, so they go with it; a few small files, parsed once each.
    static QHash<QString, QPointer<QSvgRenderer>> renderers;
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
