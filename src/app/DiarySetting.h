// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class diary follows its setting (Settings::kDiario, off by default): on, the program holds a
// ClassDiary (app.classDiary); off, it holds none, and nothing is read or written for it: no file,
// no folder. Run at start and whenever the teacher changes the setting.
#include "diary/Diary.h"
#include "ui/Clock.h"

namespace zelmora {

class App;

// The diary's file is app.diaryFile (the user's data folder when empty), its clock the platform's.
void applyDiarySetting(App& app);
// `path` is the diary file, `clock` the time answers are recorded at.
void applyDiarySetting(App& app, const QString& path, const Clock& clock);

}   // namespace zelmora
