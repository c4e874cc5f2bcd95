// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything about the diary that belongs to SQLite alone: the file and its permissions, the
// PRAGMAs (journal, schema version, the mark that the file is the diary's), the kind of write
// transaction, compacting, and telling a good file from a bad one. The rest of diary/ speaks
// portable SQL.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace zelmora::diary::sqlite {

// What a file at the diary's path holds, read without changing a byte of it.
enum class FileKind {
    Empty,        // missing, empty, or an SQLite file with nothing in it: the schema is to be made
    Ours,         // the diary's, at `version`
    NotOurs,      // not an SQLite file, or another program's tables
    Corrupt,      // an SQLite file that is damaged
    Newer,        // the diary's, of a schema newer than this program knows
    Unreadable,   // the file cannot be read (permissions)
};

struct Inspection {
    FileKind kind = FileKind::Empty;
    int version = 0;
};

// `ourTables`: every table name any version of the schema has.
Inspection inspect(const QString& path, int latestVersion, const QStringList& ourTables);

// The folder (0700) and an empty file (0600) if missing; the file, -wal and -shm made 0600 if
// present (SQLite gives the -wal and -shm it makes the file's own permissions).
bool prepareFile(const QString& path);

// A read-write connection named `name` on the file, in WAL mode (the -wal kept to a few
// megabytes), each commit synced to disk, foreign keys enforced, erased rows overwritten; it waits
// for another connection's write. Not
// open on failure (the connection is then removed again).
QSqlDatabase connect(const QString& path, const QString& name);
// Closes and removes the connection; every query on it must be gone.
void disconnect(const QString& name);

int schemaVersion(const QSqlDatabase& db);
bool setSchemaVersion(const QSqlDatabase& db, int version);
// Marks the file as the diary's (PRAGMA application_id).
bool markOurs(const QSqlDatabase& db);

// A write transaction that takes the write lock at once (so it waits for another writer rather
// than failing half-way), and its end.
bool beginWrite(const QSqlDatabase& db);
bool endWrite(const QSqlDatabase& db, bool commit);

// After an erase: the rows' old pages leave the -wal; with `shrink`, the file is also rebuilt
// without its free pages (VACUUM).
bool afterErase(const QSqlDatabase& db, bool shrink);

// Renames the file (and its -wal and -shm) aside, untouched, to "<path>.<yyyy-MM-dd-hhmmss>.guasto"
// (with "-2", "-3"... if taken); returns the new name of the file, empty on failure.
QString keepAside(const QString& path);

}   // namespace zelmora::diary::sqlite
