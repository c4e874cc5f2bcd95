// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time of day as the program reads it: the computer's clock, or a scripted one in the tests, so
// that the days and seconds a test speaks of pass at its command.
#include <QDateTime>

namespace zelmora {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    // The computer's own clock.
    static Clock& system();
};

}   // namespace zelmora
