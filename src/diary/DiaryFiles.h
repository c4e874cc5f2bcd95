// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an open diary holds: the window thread's connection, the writing thread, and the facts each
// pupil was asked in their latest session (answers still queued are not yet in the file).
#include "diary/Diary.h"
#include "diary/DiaryWorker.h"
#include "diary/ServerLink.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>

#include <atomic>
#include <memory>
#include <optional>

namespace zelmora::diary {

struct Diary::Files {
    struct Asked {
        qint64 session = 0;
        QSet<QString> keys;   // askedKey()
    };
    static QString askedKey(const QString& exercise, const QString& fact) { return exercise + u'\n' + fact; }

    ~Files();   // writes what is queued, then closes both connections
    QSqlDatabase db() const;

    QString connection;
    std::unique_ptr<DiaryWorker> worker;
    std::unique_ptr<ServerLink> lab;   // in a school lab only
    std::atomic<bool> failureSaid{false};
    QHash<qint64, Asked> asked;   // by pupil
};

// The first value of the first row: none if the statement failed, an invalid QVariant if it gave no row.
std::optional<QVariant> lookUp(const QSqlDatabase& db, const QString& sql, const QVariantList& values);

}   // namespace zelmora::diary
