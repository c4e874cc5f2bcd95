// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A slow job (sending a worksheet to a print spooler that may take seconds, or never answer)
// without a frozen window: the job runs on a thread of a pool of its own while the window goes on
// painting and answering clicks and keys under a busy cursor.
#include <QFuture>
#include <QList>
#include <QPromise>
#include <chrono>
#include <functional>
#include <optional>

class QThreadPool;

namespace zelmora {

// What a job sees of the window's wait for it. The job reaches nothing of the window's thread: it
// speaks through its promise, whose state the job and the window share and the last of them frees.
class JobProgress {
public:
    // A sign of life: the wait for the job starts again from now.
    void alive();
    // True once nobody waits for the job any more: it should stop before doing anything lasting.
    bool abandoned() const { return promise_.isCanceled(); }

private:
    friend class JobPool;
    explicit JobProgress(QPromise<bool>& promise) : promise_(promise) {}
    QPromise<bool>& promise_;
    int beats_ = 0;
};

// The jobs of one owner (the printer), one at a time on a thread that is not the window's: a job
// given up while the spooler holds it is still the only one talking to the spooler, and the next
// waits behind it.
class JobPool {
public:
    // How long destroying the pool waits for a job still running.
    static constexpr std::chrono::milliseconds kEndWithin{3000};

    JobPool();
    // Waits up to kEndWithin for the jobs; a job still running after that keeps the thread and
    // everything the job uses (see finish()).
    ~JobPool();
    JobPool(const JobPool&) = delete;
    JobPool& operator=(const JobPool&) = delete;

    // Runs `job` and returns its result, the window's events going on meanwhile. Needs a
    // QGuiApplication; the job must not touch widgets. When `quiet` passes without a sign of life
    // from the job, the wait ends with nothing and the job goes on alone, abandoned. Nothing either
    // when another such job of the window is still waited for (`busy` then says so). No bound
    // when `quiet` is zero.
    std::optional<bool> runWithinLimit(const std::function<bool(JobProgress&)>& job, std::chrono::milliseconds quiet,
                                       bool* busy = nullptr);

    // Waits up to `within` for every job, the abandoned ones included; true when none is left.
    // A job still running after that may end whenever the spooler answers, and may use the
    // printing of Qt and what its job was given until then: the program must not tear Qt down
    // under it (see ProductionProgram in app/Startup.h).
    bool finish(std::chrono::milliseconds within);

    // Jobs given up by runWithinLimit that have not ended yet.
    int abandonedRunning();

private:
    QThreadPool* threads_;   // deleted with the pool once its thread is done, never under a job
    QList<QFuture<bool>> abandoned_;
};

// Runs `job` on a pool of its own and returns its result, without a bound.
bool runWhileBusy(const std::function<bool()>& job);

// A busy cursor for as long as it lives, shown at once, for work that must stay on the window's
// thread.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}   // namespace zelmora
