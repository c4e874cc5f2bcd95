// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The way into the teacher's window. Without the class diary (the default) it is the question of
// TeacherGate. With the diary on it is the teacher's PIN (FormPin); if the diary is on and its PIN
// is gone (taken out of the settings by a technician, README "Il PIN dimenticato"), the question
// first and then a new PIN, before anything of the diary shows.
#include "base/TeacherLockLogic.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace zelmora {

class App;
class Page;

// The class diary is on (Settings::kDiario).
bool diaryOn(const App& app);

// Opens the door in force over `page`; `through` runs once the teacher is through, after the door
// has closed. While the question is shut the menu says so and opens nothing.
void openTeacherDoor(Page& page, const std::function<void()>& through);

// Seconds since the epoch on the program's clock.
qint64 secondsNow(App& app);
// How long a door stays closed from now.
qint64 secondsClosed(App& app, const teacher::TriesLock& lock, const teacher::TriesRule& rule);
// When a door opens again, as the teacher reads it ("10:36"): rounded up to the minute, so it is
// open by then.
QString opensAt(App& app, const teacher::TriesLock& lock, const teacher::TriesRule& rule);
QString timeOfDay(const QDateTime& time);

}   // namespace zelmora
