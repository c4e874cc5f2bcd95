// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BusyJob.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <thread>

namespace zelmora {

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    // Shown before the work starts, and the window painted as it stands.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

bool runWhileBusy(const std::function<bool()>& job)
{
    const BusyCursor busy;
    bool result = false;
    QEventLoop loop;
    std::thread worker([&] {
        result = job();
        // Queued: the loop quits from its own thread, also when the job ends before it starts.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return result;
}

}   // namespace zelmora
