// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Clock.h"

namespace zelmora {

namespace {

// One stateless clock, built on first use and shared by all callers, reads local time at each
// call.
class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

}   // namespace

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

}   // namespace zelmora
