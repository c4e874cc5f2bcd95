// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's PIN of the class diary, as the settings keep it: never the PIN itself, only a key
// drawn from it with PBKDF2 (HMAC-SHA-256, 100 000 rounds) and a random salt of its own, in one line
// under diario/pin (base/TeacherLockLogic.h writes and reads the line). Five wrong PINs in a row
// close the door for five minutes; the count and the time it opens again are kept beside the PIN,
// so a restart of the program does not open it. A PIN line that is missing, or that is not one the
// program writes, is no PIN: the teacher chooses a new one (README, "Il PIN dimenticato").
#include "base/TeacherLockLogic.h"

#include <QDateTime>
#include <QString>

namespace zelmora {

class Clock;
class Settings;

class TeacherPin {
public:
    TeacherPin(Settings& settings, const Clock& clock) : settings_(settings), clock_(clock) {}

    static const QString kKey;         // "diario/pin": "pbkdf2-sha256$<rounds>$<salt>$<key>"
    static const QString kWrongKey;    // "diario/pin-errori": wrong PINs in a row
    static const QString kClosedKey;   // "diario/pin-chiuso-fino": when the door opens again (ISO 8601)

    bool isSet() const;
    // Keeps a new PIN (one pinWellFormed() takes) in place of any other, with a fresh salt, and opens
    // the door. True when it is in the settings file.
    [[nodiscard]] bool choose(const QString& pin);

    enum class Verdict { Right, Wrong, Closed };
    struct Outcome {
        Verdict verdict;
        int triesLeft;   // after a wrong PIN that left the door open
        bool written;    // the count of wrong PINs is in the settings file
    };
    // Tries `pin` unless the door is closed (then nothing is computed or counted).
    Outcome check(const QString& pin);

    // The wrong PINs counted and when the door opens again, as the settings keep them (brought to
    // the clock, should it have been set back since: teacher::atTime).
    teacher::TriesLock lock();
    bool closed();
    // When the door opens again, if it is closed now.
    QDateTime opensAt();

private:
    [[nodiscard]] bool storeLock(const teacher::TriesLock& lock);
    qint64 now() const;

    Settings& settings_;
    const Clock& clock_;
};

}   // namespace zelmora
