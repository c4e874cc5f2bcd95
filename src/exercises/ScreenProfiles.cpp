/*
 * Holds one constant row per exercise screen, telling which start-up steps it runs at Load and
 * which at Activate, how it checks answers, and its palette. The steps are bit flags joined with
 * |, so a row says which steps run in an event but not in what order. A caller asks by screen name
 * and gets a reference to the row itself. A name without a row ends in an exception, so a new
 * screen needs its row before its profile is asked for.
 */
#include "exercises/ScreenProfiles.h"

#include <array>
#include <stdexcept>

namespace zelmora {

namespace {

// Stands in the column of an event that has no start-up step; in the table a row with kNone for
// one event does its whole start in the other.
constexpr unsigned kNone = 0;
// Used with kActivateAsking, which holds the rest of the start: the zero is shown and the counters
// cleared at Load, the first exercise comes only at Activate.
constexpr unsigned kLoadCounters = kShowZero | kZeroCounters;        // steps 2 and 3
constexpr unsigned kActivateAsking = kAvantiVisibility | kNewExercise;  // steps 4 and 6
// Short names for the enum values, so that each row of the table stays on one line.
constexpr auto Buttons = AnswerCheck::Buttons;
constexpr auto Standard = AnswerCheck::Standard;
constexpr auto NumberValue = AnswerCheck::NumberValue;
constexpr auto RawValue = AnswerCheck::RawValue;
constexpr auto Words = AnswerCheck::Words;
constexpr auto A = Palette::A;
constexpr auto B = Palette::B;
constexpr auto C = Palette::C;

// The number of rows is deduced from the list, so adding one needs no count to be changed. As an
// example of how flags add up, Form21 runs kReseed, kShowZero, kZeroCounters and kOwnSettings at
// Load, then kAvantiVisibility and kNewExercise at Activate.
constexpr std::array kProfiles{
    // name               Load                                             Activate                               check        caps   palette
    ScreenProfile{"Form1", kWholeStart, kNone, Buttons, false, true, B},
    ScreenProfile{"Form4", kWholeStart, kNone, Buttons, false, true, B},
    ScreenProfile{"Form2", kNone, kWholeStart, Words, true, true, B},
    ScreenProfile{"Form3", kNone, kWholeStart, NumberValue, true, true, B},
    ScreenProfile{"Form5", kNone, kWholeStart, Words, true, true, B},
    ScreenProfile{"Form6", kNone, kWholeStart, NumberValue, true, true, B},
    ScreenProfile{"Form7", kLoadCounters, kActivateAsking, Standard, false, true, B},
    ScreenProfile{"Form8", kReseed | kLoadCounters, kActivateAsking, Words, true, true, B},
    ScreenProfile{"Form9", kReseed | kLoadCounters, kActivateAsking, Standard, false, true, B},
    ScreenProfile{"Form10", kShowZero | kAvantiVisibility | kOwnSettings | kNewExercise, kNone, Buttons, false, true, B},
    ScreenProfile{"Form11", kShowZero | kAvantiVisibility | kOwnSettings | kNewExercise, kNone, Buttons, false, true, A},
    ScreenProfile{"Form12", kLoadCounters, kActivateAsking, Standard, false, true, B},
    ScreenProfile{"Form13", kLoadCounters, kActivateAsking, Standard, false, true, A},
    ScreenProfile{"Form14", kLoadCounters, kActivateAsking, Standard, false, true, B},
    ScreenProfile{"Form15", kWholeStart, kNone, Buttons, false, true, C},
    ScreenProfile{"Form17", kWholeStart, kNone, Buttons, false, true, C},
    ScreenProfile{"FormBarreSott20", kWholeStart, kNone, Buttons, false, true, C},
    ScreenProfile{"Form18", kNone, kShowZero | kAvantiVisibility | kOwnSettings | kNewExercise, RawValue, false, false, A},
    ScreenProfile{"Form19", kNone, kShowZero | kAvantiVisibility | kOwnSettings | kNewExercise, RawValue, false, false, A},
    ScreenProfile{"Form20", kShowZero | kAvantiVisibility | kNewExercise, kNone, Buttons, false, true, A},
    ScreenProfile{"Form21", kReseed | kLoadCounters | kOwnSettings, kActivateAsking, Standard, false, true, A},
    ScreenProfile{"Form22", kReseed | kLoadCounters | kOwnSettings, kActivateAsking, Standard, false, true, A},
    ScreenProfile{"Form23", kReseed | kLoadCounters | kOwnSettings, kActivateAsking, Standard, false, true, A},
    ScreenProfile{"Form24", kReseed | kLoadCounters | kOwnSettings, kActivateAsking, Standard, false, true, A},
    ScreenProfile{"Form25", kLoadCounters | kOwnSettings, kActivateAsking, Standard, false, true, A},
    ScreenProfile{"Form26", kReseed | kLoadCounters | kOwnSettings, kActivateAsking, Standard, false, true, A},
    ScreenProfile{"Form27", kReseed | kLoadCounters | kOwnSettings, kActivateAsking, Standard, false, true, A},
};

} // namespace

// The reference points into the constant table, so it stays valid for the whole run and need not
// be copied.
const ScreenProfile& screenProfile(const QString& name)
{
    // The comparison is exact, capitals included, and the first match wins: a second row with the
    // same name would never be reached.
    for (const ScreenProfile& profile : kProfiles)
        if (name == QLatin1String(profile.name)) return profile;
    throw std::invalid_argument("no profile for screen " + name.toStdString());
}

} // namespace zelmora
