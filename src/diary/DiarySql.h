// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for the diary's statements: values are always bound, never pasted into the text,
// and every write runs in a transaction.
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace zelmora::diary {

Q_DECLARE_LOGGING_CATEGORY(diaryLog)

// Prepares `sql`, binds `values` in order and runs it; false (with the error in the log) on failure.
bool run(QSqlQuery& query, const QString& sql, const QVariantList& values = {});
// Binds `values` to a query prepared before and runs it.
bool runPrepared(QSqlQuery& query, const QVariantList& values);
// A name for a new connection, never given before in this process.
QString connectionName(const QString& purpose);
// A forward-only query on `db`.
QSqlQuery queryOn(const QSqlDatabase& db);

// True for a connection to a school's server (PostgreSQL), false for the diary's own file.
bool onServer(const QSqlDatabase& db);

// A write transaction, rolled back unless committed.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool began() const { return open_; }
    bool commit();

private:
    QSqlDatabase db_;
    bool open_ = false;
};

}   // namespace zelmora::diary
