// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How each exercise screen splits its start step between Load and Activate, whether it reseeds the
// generator, how it checks a typed answer and which palette it paints with: one row per screen.
#include "base/Palettes.h"
#include "exercises/AnswerCheckLogic.h"

namespace zelmora {

// The steps of the start of an exercise screen.
enum StartStep : unsigned {
    kReseed = 1u << 0,             // reseed the generator from the clock
    kShowZero = 1u << 1,           // counter labels show "0"
    kZeroCounters = 1u << 2,       // the counters become 0
    kAvantiVisibility = 1u << 3,   // "avanti" visible exactly in wait mode
    kOwnSettings = 1u << 4,        // the screen's own settings take their start values
    kNewExercise = 1u << 5,        // the new-exercise step
};
constexpr unsigned kWholeStart = kShowZero | kZeroCounters | kAvantiVisibility | kOwnSettings | kNewExercise;

struct ScreenProfile {
    unsigned onLoad;
    unsigned onActivate;
    AnswerCheck check;
    bool capitalsWhileTyping;   // lower-case letters typed into Text1 appear as capitals
    bool hasPalette;            // false: the screen keeps colours of its own
    Palette palette;
};

}   // namespace zelmora
