// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock the test moves by hand: it stands still at a time the test sets until told to go on.
#include "ui/Clock.h"

namespace zelmora {

class ScriptedClock final : public Clock {
public:
    explicit ScriptedClock(QDateTime start = QDateTime(QDate(2024, 3, 4), QTime(10, 0))) : now_(std::move(start)) {}
    QDateTime now() const override { return now_; }
    void set(const QDateTime& time) { now_ = time; }
    void advance(qint64 seconds) { now_ = now_.addSecs(seconds); }
    void advanceSeconds(double seconds) { now_ = now_.addMSecs(qint64(seconds * 1000)); }
    // The next school day, at nine.
    void nextDay() { now_ = QDateTime(now_.date().addDays(1), QTime(9, 0)); }

private:
    QDateTime now_;
};

namespace testing {
using zelmora::ScriptedClock;
}   // namespace testing

}   // namespace zelmora
