// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BusyJob.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <thread>

namespace zelmora {

bool runWhileBusy(const std::function<bool()>& job)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    bool result = false;
    QEventLoop loop;
    std::thread worker([&] {
        result = job();
        // Queued: the loop quits from its own thread, also when the job ends before it starts.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    QGuiApplication::restoreOverrideCursor();
    return result;
}

}   // namespace zelmora
