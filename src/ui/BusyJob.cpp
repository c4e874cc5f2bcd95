// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BusyJob.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <thread>

namespace zelmora {

namespace {

std::atomic<int> abandonedRunning = 0;
bool waiting = false;

// Runs `work` on the window's thread, soon; harmless once the application is gone.
void onWindowThread(std::function<void()> work)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

}   // namespace

// The state a job and its waiter share; it outlives whichever of them ends last.
struct BusyWait {
    JobProgress progress;
    std::optional<bool> result;
    // Only touched on the window's thread.
    QPointer<QEventLoop> loop;
    QPointer<QTimer> quiet;

    static void setAlive(JobProgress& progress, std::function<void()> onAlive)
    {
        progress.onAlive_ = std::move(onAlive);
    }
    static void abandon(JobProgress& progress) { progress.abandoned_ = true; }
};

void JobProgress::alive()
{
    if (onAlive_) onAlive_();
}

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

std::optional<bool> runWithinLimit(const std::function<bool(JobProgress&)>& job, std::chrono::milliseconds quiet,
                                   bool* busy)
{
    if (busy) *busy = waiting;
    if (waiting) return std::nullopt;
    waiting = true;
    const BusyCursor cursor;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);

    auto shared = std::make_shared<BusyWait>();
    shared->loop = &loop;
    shared->quiet = &timer;
    const std::weak_ptr<BusyWait> weak = shared;
    BusyWait::setAlive(shared->progress, [weak] {
        onWindowThread([weak] {
            if (const auto state = weak.lock(); state && state->quiet && state->quiet->isActive())
                state->quiet->start();
        });
    });

    std::thread worker([shared, job] {
        const bool result = job(shared->progress);
        onWindowThread([shared, result] {
            if (shared->progress.abandoned()) {
                --abandonedRunning;
                return;
            }
            shared->result = result;
            if (shared->loop) shared->loop->quit();
        });
    });
    worker.detach();
    if (quiet.count() > 0) timer.start(quiet);
    // Clicks and keys reach the window meanwhile: a spooler that hangs must not take it along.
    loop.exec();

    std::optional<bool> result = shared->result;
    if (!result) {
        BusyWait::abandon(shared->progress);
        ++abandonedRunning;
    }
    shared->loop = nullptr;
    shared->quiet = nullptr;
    waiting = false;
    return result;
}

bool runWhileBusy(const std::function<bool()>& job)
{
    return runWithinLimit([&job](JobProgress&) { return job(); }, std::chrono::milliseconds(0)).value_or(false);
}

int abandonedJobsRunning()
{
    return abandonedRunning;
}

}   // namespace zelmora
