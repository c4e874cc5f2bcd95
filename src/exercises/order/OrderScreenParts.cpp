// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/order/OrderScreenParts.h"

#include "base/Page.h"
#include "ui/WidgetColours.h"

#include <QApplication>
#include <QLabel>

namespace zelmora {

// Builds a label through the page and colours it from the application's palette as it stands at
// that moment, leaving the text empty for the caller to set.
QLabel* addNumberBox(Page& page, const QString& name, const QRect& twips, double points)
{
    QLabel* box = page.addLabel(name, QString(), twips, {QStringLiteral("Arial"), points, true});
    box->setAlignment(Qt::AlignCenter);
    const QPalette system = QApplication::palette();
    setFill(box, system.color(QPalette::Base), system.color(QPalette::Text));
    return box;
}

}   // namespace zelmora
