// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zelmora {

SvgPicture::SvgPicture(const QString& resourcePath, QWidget* parent)
    : QWidget(parent),
      path_(resourcePath),
      renderer_(new QSvgRenderer(resourcePath, this))
{
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    renderer_->render(&painter, QRectF(rect()));
}

}   // namespace zelmora
