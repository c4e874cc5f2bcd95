// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A slow job (sending a worksheet to a print spooler that may take seconds) without a frozen
// window: the job runs on a thread of its own while the window goes on painting under a busy
// cursor, and clicks and keys wait until it is done.
#include <functional>

namespace zelmora {

// Runs `job` and returns its result. Needs a QGuiApplication; the job must not touch widgets.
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
