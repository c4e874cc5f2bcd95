// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ends the event loop once the widget it watches has been painted and the picture handed to the
// display: the moment a window is seen. When ZELMORA_PAINT_FD names an open file descriptor, one
// byte is written there at that moment, so the caller times start to first paint without the
// teardown of the program.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdlib>
#include <unistd.h>

class ExitOnPaint final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // After the paint event and the flush of the backing store that follows it.
            QTimer::singleShot(0, [] {
                if (const char* fd = std::getenv("ZELMORA_PAINT_FD")) {
                    const char seen = 'p';
                    if (::write(std::atoi(fd), &seen, 1) != 1) std::_Exit(3);
                }
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};
