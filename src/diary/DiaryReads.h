// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's reads that any connection answers alike, the diary's file or a school's server.
#include "diary/Diary.h"

#include <QHash>
#include <QSqlDatabase>

namespace zelmora::diary::reads {

// Each pupil of the class with their practice on each screen (days, questions, right at the first
// try, last day), by pupil id, screens by name.
QHash<qint64, QList<ExerciseSummary>> classPractice(const QSqlDatabase& db, qint64 classId);

}   // namespace zelmora::diary::reads
