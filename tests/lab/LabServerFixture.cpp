// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabServerFixture.h"

#include "DiaryTestSupport.h"
#include "support/NeededOnCi.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

using namespace Qt::StringLiterals;

namespace zelmora::testing {

// Lets a lab test act on several diaries and a real PostgreSQL server from one thread. Waiting is
// done by polling a condition while Qt's events run, so that diaries and child processes can make
// progress. SetUp opens an administrator's connection and drops the diary's tables; onServer reads
// through that connection by name, and TearDown removes it.
bool waitUntil(const std::function<bool()>& done, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        // This returns at once when no event is pending, so the short sleep after it keeps the
        // loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

Computer::Computer(const QString& service)
{
    // Opened in the body because home_ is declared after diary and copy() needs it constructed.
    diary.open(copy(), service);
}

bool Computer::waitSent(int ms)
{
    diary.flush();   // every answer recorded is in the copy, in line or sent
    return waitUntil(
        [this] {
            // An empty queue alone would not show that the server was reached, so both must hold.
            return trouble() == diary::ServerTrouble::None
                   && countRows(copy(), QStringLiteral("SELECT COUNT(*) FROM uscita")) == 0;
        },
        ms);
}

void LabServer::SetUp()
{
    if (qEnvironmentVariableIsSet("ZELMORA_NO_POSTGRES"))
        ZELMORA_SKIP_UNLESS_CI("no PostgreSQL server for the test: "
                               + qEnvironmentVariable("ZELMORA_NO_POSTGRES").toStdString());
    if (!QSqlDatabase::isDriverAvailable(u"QPSQL"_s)) ZELMORA_SKIP_UNLESS_CI("Qt's PostgreSQL driver is not installed");
    // Counts across tests, giving each connection a name of its own in the process.
    static int count = 0;
    admin_ = u"zelmora-admin-%1"_s.arg(++count);
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, admin_);
    db.setConnectOptions(u"service=zelmora_admin"_s);
    ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    // Every test starts from a server that has never seen the diary.
    QSqlQuery query(db);
    query.exec(u"SET client_min_messages = warning"_s);
    ASSERT_TRUE(query.exec(u"DROP TABLE IF EXISTS zelmora.risposte, zelmora.ripasso, zelmora.sessioni, zelmora.alunni,"
                           " zelmora.classi, zelmora.versione_diario CASCADE"_s))
        << query.lastError().text().toStdString();
}

void LabServer::TearDown()
{
    // A skipped SetUp never sets the name, yet TearDown still runs.
    if (admin_.isEmpty()) return;
    {
        // The handle must be gone before removeDatabase, hence the scope; false keeps Qt from
        // reopening the connection.
        QSqlDatabase db = QSqlDatabase::database(admin_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(admin_);
}

QVariant LabServer::onServer(const QString& sql, const QVariantList& values)
{
    QSqlDatabase db = QSqlDatabase::database(admin_, false);
    const auto runOnce = [&](QSqlQuery& query) {
        // The search path belongs to the connection, so it is set on each run, including the retry
        // on a new one.
        query.exec(u"SET search_path = zelmora"_s);
        query.prepare(sql);
        for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
        return query.exec();
    };
    if (!db.isOpen()) db.open();
    QSqlQuery query(db);
    // Any failure leads here, so a statement with an error in it also runs twice before it is
    // reported.
    if (!runOnce(query)) {
        // The connection went with a server that was stopped or killed: once more on a new one.
        db.close();
        db.open();
        query = QSqlQuery(db);
        if (!runOnce(query)) ADD_FAILURE() << query.lastError().text().toStdString();
    }
    return query.next() ? query.value(0) : QVariant();
}

QString LabServer::control(const QString& what)
{
    // The events go on meanwhile, as they would in the program while someone else works the server.
    QProcess script;
    script.start(qEnvironmentVariable("ZELMORA_PG_CTL"), {what});
    EXPECT_TRUE(waitUntil([&] { return script.state() == QProcess::NotRunning; }, 90000));
    EXPECT_EQ(script.exitCode(), 0) << what.toStdString() << ": " << script.readAllStandardError().toStdString();
    return QString::fromUtf8(script.readAllStandardOutput()).trimmed();
}

// A failed ASSERT ends just this function, leaving the ids not yet assigned as they were; callers
// go on.
void LabServer::makeClass(Computer& computer)
{
    const auto made = computer.diary.addClass(u"1ª A"_s);
    ASSERT_EQ(made.change, diary::Change::Done);
    classId = made.id;
    const auto first = computer.diary.addPupil(classId, u"Anna"_s, 0);
    const auto second = computer.diary.addPupil(classId, u"Bruno"_s, 1);
    ASSERT_EQ(first.change, diary::Change::Done);
    ASSERT_EQ(second.change, diary::Change::Done);
    anna = first.id;
    bruno = second.id;
}

}   // namespace zelmora::testing
