// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A slow job (sending a worksheet to a print spooler that may take seconds, or never answer)
// without a frozen window: the job runs on a thread of its own while the window goes on painting
// and answering clicks and keys under a busy cursor.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace zelmora {

// What a job on its own thread shares with the window's thread.
class JobProgress {
public:
    // A sign of life: the wait for the job starts again from now.
    void alive();
    // True once nobody waits for the job any more: it should stop before doing anything lasting.
    bool abandoned() const { return abandoned_; }

private:
    friend struct BusyWait;
    std::atomic<bool> abandoned_ = false;
    std::function<void()> onAlive_;
};

// Runs `job` and returns its result. Needs a QGuiApplication; the job must not touch widgets.
bool runWhileBusy(const std::function<bool()>& job);

// The same, with a bound: when `quiet` passes without a sign of life from the job, the wait ends
// with nothing and the job goes on alone, abandoned. Nothing either when another such job of the
// window is still waited for (`busy` then says so).
std::optional<bool> runWithinLimit(const std::function<bool(JobProgress&)>& job, std::chrono::milliseconds quiet,
                                   bool* busy = nullptr);

// Jobs given up by runWithinLimit that have not ended yet.
int abandonedJobsRunning();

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
