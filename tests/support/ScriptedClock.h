// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Clock.h"

namespace zelmora {

// Test double: a clock that stands still at a time the test sets, and moves only when told.
class ScriptedClock final : public Clock {
public:
    QDateTime now() const override { return now_; }
    void set(const QDateTime& time) { now_ = time; }
    void advance(qint64 seconds) { now_ = now_.addSecs(seconds); }

private:
    QDateTime now_{QDate(2024, 3, 4), QTime(10, 0)};
};

}   // namespace zelmora
