// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary/DiarySql.h"

#include "diary/SqliteFile.h"

#include <QAtomicInteger>
#include <QSqlError>

namespace zelmora::diary {

Q_LOGGING_CATEGORY(diaryLog, "zelmora.diary")

namespace {

bool report(const QSqlQuery& query)
{
    qCWarning(diaryLog) << "diary statement failed:" << query.lastQuery() << query.lastError().text();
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

Transaction::Transaction(QSqlDatabase db) : db_(std::move(db)), open_(sqlite::beginWrite(db_))
{}

Transaction::~Transaction()
{
    if (open_) sqlite::endWrite(db_, false);
}

bool Transaction::commit()
{
    if (!open_) return false;
    open_ = false;
    return sqlite::endWrite(db_, true);
}

}   // namespace zelmora::diary
