// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher's pages of the class diary share: today's class (the setting
// Settings::kClasseDiOggi), a refused change said in plain Italian, and the names of the levels of
// mastery as the pages and the printed pages write them.
#include "diary/Diary.h"

#include <QString>

class QWidget;

namespace zelmora {

class App;

// Today's class as the settings hold it; 0 when none is chosen.
qint64 todaysClass(const App& app);
// Stores today's class (0: none); a setting that cannot be written is told to the teacher, over
// `over`, once a run. True when stored.
bool storeTodaysClass(App& app, QWidget* over, qint64 classId);

// Why a change was refused, in words for the teacher; empty for a change done.
QString refusal(diary::Change change);

// "non ancora incontrato", "sbagliato", "da imparare ancora", "conosciuto".
QString masteryWords(diary::Mastery level);

}   // namespace zelmora
