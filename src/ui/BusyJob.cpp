// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BusyJob.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <memory>

namespace zelmora {

namespace {

// Whether the window is waiting for a job: one wait at a time. Only touched on the window's thread.
bool waiting = false;

}   // namespace

void JobProgress::alive()
{
    // Qt passes at most a few of these a second on to the window; a wait is seconds long.
    promise_.setProgressValue(++beats_);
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

JobPool::JobPool() : threads_(new QThreadPool)
{
    threads_->setMaxThreadCount(1);
}

JobPool::~JobPool()
{
    if (finish(kEndWithin)) {
        delete threads_;
        return;
    }
    // A job the spooler still holds runs on in the pool's thread: deleting the pool would wait for
    // it without end. The pool is left to the job, which holds everything else it uses itself.
    qWarning("zelmora: a print job is still waiting for the spooler; it is left running");
}

std::optional<bool> JobPool::runWithinLimit(const std::function<bool(JobProgress&)>& job,
                                            std::chrono::milliseconds quiet, bool* busy)
{
    if (busy) *busy = waiting;
    if (waiting) return std::nullopt;
    waiting = true;
    const BusyCursor cursor;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);

    // The job gets a copy of its own of `job` and everything that captures, and the promise: nothing
    // of this frame, which it may outlive.
    const auto promise = std::make_shared<QPromise<bool>>();
    QFuture<bool> future = promise->future();
    promise->start();
    threads_->start([promise, job] {
        promise->setProgressRange(0, std::numeric_limits<int>::max());
        JobProgress progress(*promise);
        // Given up before it started: nothing is done.
        if (!progress.abandoned()) promise->addResult(job(progress));
        promise->finish();
    });
    QFutureWatcher<bool> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    QObject::connect(&watcher, &QFutureWatcherBase::progressValueChanged, &timer, [&timer] {
        if (timer.isActive()) timer.start();
    });
    watcher.setFuture(future);
    if (quiet.count() > 0) timer.start(quiet);
    // Clicks and keys reach the window meanwhile: a spooler that hangs must not take it along.
    if (!future.isFinished()) loop.exec();

    std::optional<bool> result;
    if (future.isFinished() && future.resultCount() > 0) {
        result = future.result();
    } else {
        // Nobody waits for the job any more: it learns so from its promise.
        future.cancel();
        abandonedRunning();
        abandoned_.append(future);
    }
    waiting = false;
    return result;
}

bool JobPool::finish(std::chrono::milliseconds within)
{
    return threads_->waitForDone(
        int(std::min<std::chrono::milliseconds::rep>(within.count(), std::numeric_limits<int>::max())));
}

int JobPool::abandonedRunning()
{
    abandoned_.removeIf([](const QFuture<bool>& job) { return job.isFinished(); });
    return int(abandoned_.size());
}

bool runWhileBusy(const std::function<bool()>& job)
{
    JobPool pool;
    return pool.runWithinLimit([&job](JobProgress&) { return job(); }, std::chrono::milliseconds(0)).value_or(false);
}

}   // namespace zelmora
