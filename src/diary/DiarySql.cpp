// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary/DiarySql.h"

#include "diary/SqliteFile.h"

#include <QAtomicInteger>
#include <QSqlDriver>
#include <QSqlError>

namespace zelmora::diary {

Q_LOGGING_CATEGORY(diaryLog, "zelmora.diary")

namespace {

bool report(const QSqlQuery& query)
{
    // A server's message may quote the values of a row (a pupil's name) or name the server: from
    // there only the error's code is written down.
    const bool server = query.driver() && query.driver()->dbmsType() == QSqlDriver::PostgreSQL;
    qCWarning(diaryLog) << "diary statement failed:" << query.lastQuery()
                        << (server ? query.lastError().nativeErrorCode() : query.lastError().text());
    return false;
}

}   // namespace

bool runPrepared(QSqlQuery& query, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
    return query.exec() || report(query);
}

bool run(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    // A server prepares statements on its side, and it prepares no CREATE or ALTER: a statement
    // without values runs as it is.
    if (values.isEmpty() && query.driver() && query.driver()->dbmsType() == QSqlDriver::PostgreSQL)
        return query.exec(sql) || report(query);
    if (!query.prepare(sql)) return report(query);
    return runPrepared(query, values);
}

QString connectionName(const QString& purpose)
{
    static QAtomicInteger<quint64> count;
    return QStringLiteral("zelmora-diario-%1-%2").arg(purpose).arg(count.fetchAndAddRelaxed(1));
}

QSqlQuery queryOn(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    return query;
}

bool onServer(const QSqlDatabase& db)
{
    return db.driverName() == QLatin1StringView("QPSQL");
}

Transaction::Transaction(QSqlDatabase db)
    : db_(std::move(db)),
      open_(onServer(db_) ? db_.transaction() : sqlite::beginWrite(db_))
{}

Transaction::~Transaction()
{
    if (!open_) return;
    if (onServer(db_))
        db_.rollback();
    else
        sqlite::endWrite(db_, false);
}

bool Transaction::commit()
{
    if (!open_) return false;
    open_ = false;
    return onServer(db_) ? db_.commit() : sqlite::endWrite(db_, true);
}

}   // namespace zelmora::diary
