// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary/SqliteFile.h"

#include "diary/DiarySql.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zelmora::diary::sqlite {

namespace {

// Holds what the diary needs from SQLite alone. inspect() judges a file through a read-only
// connection before prepareFile() and connect() create or change anything; the version, mark and
// transaction helpers then work on an open connection, and keepAside() moves a file out of the
// way. Statements go through firstValue() and execute(), which report failure by their result, so
// callers must check it.
const QString kDriver = u"QSQLITE"_s;
// "ZELM": the diary's mark in the file's header.
constexpr int kApplicationId = 0x5A454C4D;
// How long a connection waits for another's write before giving up, in milliseconds.
constexpr int kBusyWaitMs = 10000;
// The length of the header every SQLite database file begins with.
constexpr int kHeaderSize = 100;
// The -wal is cut back to this size when it starts again after a checkpoint.
constexpr int kMostWalBytes = 4 << 20;

// The first value of a statement that has no values to bind (PRAGMAs take none).
std::optional<QVariant> firstValue(const QSqlDatabase& db, const QString& sql)
{
    // Nothing is returned both when the statement fails and when it gives no row.
    QSqlQuery query = queryOn(db);
    if (!run(query, sql) || !query.next()) return std::nullopt;
    return query.value(0);
}

bool execute(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query = queryOn(db);
    return run(query, sql);
}

// Judges from the cheapest evidence to the dearest: the mark, the version, the table names, and
// last quick_check, which reads through the whole database.
Inspection classify(const QSqlDatabase& db, int latestVersion, const QStringList& ourTables)
{
    const auto application = firstValue(db, u"PRAGMA application_id"_s);
    const auto version = firstValue(db, u"PRAGMA user_version"_s);
    QSqlQuery tables = queryOn(db);
    if (!application || !version || !run(tables, u"SELECT name FROM sqlite_master WHERE type = 'table'"_s))
        return {FileKind::Corrupt};
    bool foreign = false;
    bool anyTable = false;
    while (tables.next()) {
        const QString name = tables.value(0).toString();
        if (name.startsWith(u"sqlite_"_s)) continue;   // SQLite's own
        anyTable = true;
        foreign = foreign || !ourTables.contains(name);
    }
    // next() also returns false on an error, so a list cut short by damage must not pass for a
    // complete one.
    if (tables.lastError().isValid()) return {FileKind::Corrupt};

    const int number = version->toInt();
    if (application->toInt() != kApplicationId) {
        // Without the mark, a file counts as empty only if its version is 0 and it has no table;
        // one table is enough to make it another program's.
        const bool blank = application->toInt() == 0 && number == 0 && !anyTable;
        return {blank ? FileKind::Empty : FileKind::NotOurs};
    }
    // Tested before the foreign tables, because a newer schema may have tables that ourTables does
    // not know.
    if (number > latestVersion) return {FileKind::Newer, number};
    if (foreign) return {FileKind::NotOurs, number};
    // The mark and the first version are written in one transaction: one without the other is damage.
    if (number < 1) return {FileKind::Corrupt, number};
    const auto check = firstValue(db, u"PRAGMA quick_check"_s);
    if (!check || check->toString() != u"ok"_s) return {FileKind::Corrupt, number};
    return {FileKind::Ours, number};
}

bool ownerOnly(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

}   // namespace

Inspection inspect(const QString& path, int latestVersion, const QStringList& ourTables)
{
    const QFileInfo info(path);
    // In WAL mode committed data may still be only in the -wal, so a main file of 0 bytes does not
    // prove that the diary is empty.
    const bool walHasData = QFileInfo(path + u"-wal"_s).size() > 0;
    if (!info.exists() || (info.size() == 0 && !walHasData)) return {FileKind::Empty};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {FileKind::Unreadable};
    if (info.size() > 0) {
        const QByteArray header = file.read(kHeaderSize);
        // The length is given because the signature's 16 bytes include its closing zero, which a
        // plain string comparison would leave out.
        if (!header.startsWith(QByteArrayView("SQLite format 3\0", 16))) return {FileKind::NotOurs};
        if (header.size() < kHeaderSize) return {FileKind::Corrupt};
    }
    file.close();

    const QString name = connectionName(u"esame"_s);
    // Stays Corrupt if the connection does not open: by now the file is known to be readable, and
    // empty or with an SQLite header.
    Inspection result{FileKind::Corrupt};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
        db.setDatabaseName(path);
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (db.open()) result = classify(db, latestVersion, ourTables);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

bool prepareFile(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder) || !ownerOnly(folder, 0700)) return false;
    // There is no O_TRUNC, so an existing diary keeps its content.
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The mode given to open() counts only for a file it creates; this one also narrows the
    // permissions of a file that was there before.
    const bool privateFile = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    for (const QString& beside : {u"-wal"_s, u"-shm"_s})
        if (QFileInfo::exists(path + beside) && !ownerOnly(path + beside, 0600)) return false;
    return privateFile;
}

QSqlDatabase connect(const QString& path, const QString& name)
{
    bool ready = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
        db.setDatabaseName(path);
        ready = db.open();
        const auto journal = ready ? firstValue(db, u"PRAGMA journal_mode = WAL"_s) : std::nullopt;
        // The chain stops at the first setting that fails, and a connection with only some of them
        // is never handed out.
        ready = journal && journal->toString().compare(u"wal"_s, Qt::CaseInsensitive) == 0
                && execute(db, u"PRAGMA synchronous = FULL"_s) && execute(db, u"PRAGMA foreign_keys = ON"_s)
                && execute(db, u"PRAGMA secure_delete = ON"_s)
                && execute(db, u"PRAGMA journal_size_limit = %1"_s.arg(kMostWalBytes))
                && execute(db, u"PRAGMA busy_timeout = %1"_s.arg(kBusyWaitMs));
        if (!ready && db.isOpen()) db.close();
    }
    // A new handle is fetched by name because `db` had to end with its block, before a possible
    // removeDatabase().
    if (ready) return QSqlDatabase::database(name, false);
    QSqlDatabase::removeDatabase(name);
    return {};
}

void disconnect(const QString& name)
{
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

int schemaVersion(const QSqlDatabase& db)
{
    const auto version = firstValue(db, u"PRAGMA user_version"_s);
    // -1 means the version could not be read; a new file answers 0.
    return version ? version->toInt() : -1;
}

bool setSchemaVersion(const QSqlDatabase& db, int version)
{
    return execute(db, u"PRAGMA user_version = %1"_s.arg(version));
}

bool markOurs(const QSqlDatabase& db)
{
    return execute(db, u"PRAGMA application_id = %1"_s.arg(kApplicationId));
}

bool beginWrite(const QSqlDatabase& db)
{
    return execute(db, u"BEGIN IMMEDIATE"_s);
}

bool endWrite(const QSqlDatabase& db, bool commit)
{
    return execute(db, commit ? u"COMMIT"_s : u"ROLLBACK"_s);
}

bool afterErase(const QSqlDatabase& db, bool shrink)
{
    // VACUUM comes first because in WAL mode it writes the rebuilt pages to the -wal, which the
    // checkpoint then moves into the file and cuts to nothing. It fails inside a transaction, so
    // none may be open.
    if (shrink && !execute(db, u"VACUUM"_s)) return false;
    return execute(db, u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
}

QString keepAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyy-MM-dd-hhmmss"_s);
    QString target;
    // Tries the plain name, then "-2", "-3" and so on, until the file, its -wal and its -shm would
    // all find their names free.
    for (int n = 1;; ++n) {
        target = u"%1.%2%3.guasto"_s.arg(path, stamp, n == 1 ? QString() : u"-%1"_s.arg(n));
        if (!QFileInfo::exists(target) && !QFileInfo::exists(target + u"-wal"_s)
            && !QFileInfo::exists(target + u"-shm"_s))
            break;
    }
    // The main file goes first: if that fails, nothing has moved and the diary is still whole
    // under its old name.
    if (!QFile::rename(path, target)) return {};
    // SQLite finds these by the database's name, so they take the new one too; a -wal left behind
    // would part the old file from its last commits and lie beside a new diary.
    for (const QString& beside : {u"-wal"_s, u"-shm"_s})
        if (QFileInfo::exists(path + beside)) QFile::rename(path + beside, target + beside);
    return target;
}

}   // namespace zelmora::diary::sqlite
