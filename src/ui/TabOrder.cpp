// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TabOrder.h"

#include <QList>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace zelmora {

namespace {

// Controls in the order they are read in: row by row from the top, left to right within a row.
QList<QWidget*> inReadingOrder(QList<QWidget*> controls)
{
    std::stable_sort(controls.begin(), controls.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    // A control starts a new row when it stands lower than half the height of the row's first one.
    QList<QList<QWidget*>> rows;
    for (QWidget* control : controls) {
        if (rows.isEmpty() || control->y() >= rows.last().first()->y() + rows.last().first()->height() / 2)
            rows.emplaceBack();
        rows.last().append(control);
    }
    QList<QWidget*> order;
    for (QList<QWidget*>& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        order.append(row);
    }
    return order;
}

void chain(const QList<QWidget*>& order)
{
    for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}   // namespace

void orderTabsByPlace(QWidget& area)
{
    QList<QWidget*> controls;
    for (QWidget* child : area.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->focusPolicy() & Qt::TabFocus) controls.append(child);
    chain(inReadingOrder(controls));
}

void orderTabsAfter(QWidget& first, const QList<QWidget*>& block)
{
    QList<QWidget*> order{&first};
    order.append(inReadingOrder(block));
    chain(order);
}

bool focusToward(QWidget& from, int key)
{
    QWidget* area = from.parentWidget();
    if (!area) return false;
    const QPoint start = from.geometry().center();
    QWidget* best = nullptr;
    long long bestCost = 0;
    for (QWidget* other : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == &from || !(other->focusPolicy() & Qt::TabFocus) || !other->isVisible() || !other->isEnabled())
            continue;
        const QPoint d = other->geometry().center() - start;
        // Along the arrow, and how far off its line.
        int along = 0, across = 0;
        switch (key) {
        case Qt::Key_Right: along = d.x(), across = d.y(); break;
        case Qt::Key_Left: along = -d.x(), across = d.y(); break;
        case Qt::Key_Down: along = d.y(), across = d.x(); break;
        case Qt::Key_Up: along = -d.y(), across = d.x(); break;
        default: return false;
        }
        if (along <= 0 || std::abs(across) > 2 * along + from.height()) continue;
        const long long cost = along + 3LL * std::abs(across);
        if (!best || cost < bestCost) best = other, bestCost = cost;
    }
    if (!best) return false;
    best->setFocus(Qt::TabFocusReason);
    return true;
}

}   // namespace zelmora
