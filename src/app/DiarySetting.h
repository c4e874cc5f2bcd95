// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class diary follows its setting (Settings::kDiario, off by default): on, the program holds a
// ClassDiary (app.classDiary); off, it holds none, and nothing is read or written for it: no file,
// no folder. Run at start and whenever the teacher changes the setting.
#include "diary/Diary.h"
#include "ui/Clock.h"

namespace zelmora {

class App;

// `path` is the diary file (another one for tests), `clock` the time answers are recorded at.
void applyDiarySetting(App& app, const QString& path = diary::Diary::defaultPath(),
                       const Clock& clock = Clock::system());

}   // namespace zelmora
