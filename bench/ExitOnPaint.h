// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ends the event loop at the first paint of the widget it watches: the moment a window is seen.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class ExitOnPaint final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) QCoreApplication::exit(0);
        return QObject::eventFilter(watched, event);
    }
};
