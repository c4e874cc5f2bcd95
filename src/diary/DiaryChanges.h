// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changes to the classes and pupils, on one connection: the diary's own file, or a school's
// server. Each runs in one transaction; names come tidied and checked.
#include "diary/Diary.h"

#include <QSqlDatabase>

namespace zelmora::diary::changes {

// Who an erase takes: one pupil, a class with its pupils, or everyone.
enum class Scope { Pupil, Class, Everything };

Added<qint64> addClass(const QSqlDatabase& db, const QString& name);
Change renameClass(const QSqlDatabase& db, qint64 id, const QString& name);
Added<qint64> addPupil(const QSqlDatabase& db, qint64 classId, const QString& name, int picture);
Change renamePupil(const QSqlDatabase& db, qint64 id, const QString& name);
Change setPicture(const QSqlDatabase& db, qint64 id, int picture);

struct Erased {
    Change change = Change::Failed;
    int answers = 0;   // answers erased, when done
};
// The pupils' answers, sessions and schedule, then the pupils (and the classes), in one transaction.
Erased erase(const QSqlDatabase& db, Scope scope, qint64 id);

// A new session of the pupil: its number follows the pupil's last; with `id`, the session takes
// that id (a school lab's computers make theirs apart). Nothing if the pupil is unknown or the
// write failed (`failed` then set).
std::optional<Session> startSession(const QSqlDatabase& db, qint64 pupilId, std::optional<qint64> id, bool& failed);

}   // namespace zelmora::diary::changes
