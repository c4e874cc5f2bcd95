// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything random, audible, spoken, modal, printed or timed goes through these seams, so tests can drive
// and observe the screens.
#include "random/Random.h"
#include "ui/Clock.h"
#include "ui/Dialogs.h"
#include "ui/Printer.h"
#include "ui/SoundPlayer.h"
#include "ui/Speaker.h"

namespace zelmora {

struct Platform {
    Random& random;
    SoundPlayer& sound;
    Dialogs& dialogs;
    Printer& printer;
    Speaker& speaker;
    // The computer's clock unless another is given.
    Clock& clock = Clock::system();
};

}   // namespace zelmora
