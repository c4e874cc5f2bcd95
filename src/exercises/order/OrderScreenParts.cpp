#include "exercises/order/OrderScreenParts.h"

#include "app/Page.h"

#include <QApplication>
#include <QLabel>

namespace zelmora {

QLabel* addNumberBox(Page& page, const QString& name, const QRect& twips, double points)
{
    QLabel* box = page.addLabel(name, QString(), twips, {QStringLiteral("Arial"), points, true});
    box->setAlignment(Qt::AlignCenter);
    const QPalette system = QApplication::palette();
    QPalette colours = box->palette();
    colours.setColor(QPalette::Window, system.color(QPalette::Base));
    colours.setColor(QPalette::WindowText, system.color(QPalette::Text));
    box->setPalette(colours);
    box->setAutoFillBackground(true);
    return box;
}

} // namespace zelmora
