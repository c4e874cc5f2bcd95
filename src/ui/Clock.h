// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time of day, as the program reads it where it matters (how long the teacher's window stays
// closed after wrong answers): tests set it and move it on.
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
