// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock the test moves by hand: it stands still until told to go on.
#include "ui/Clock.h"

namespace zelmora::testing {

class ScriptedClock final : public Clock {
public:
    explicit ScriptedClock(QDateTime start = QDateTime(QDate(2024, 10, 7), QTime(9, 0))) : now_(std::move(start)) {}
    QDateTime now() const override { return now_; }
    void advanceSeconds(double seconds) { now_ = now_.addMSecs(qint64(seconds * 1000)); }
    // The next school day, at nine.
    void nextDay() { now_ = QDateTime(now_.date().addDays(1), QTime(9, 0)); }

private:
    QDateTime now_;
};

}   // namespace zelmora::testing
