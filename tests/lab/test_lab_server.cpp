// SPDX-License-Identifier: GPL-3.0-or-later
// The class diary of a school lab on a real PostgreSQL server (scripts/with-postgres): computers
// with homes of their own share one class; answers reach the server once each, through a server
// that stops, dies and comes back; each problem of the connection is told for what it is.
#include "DiaryTestSupport.h"
#include "LabServerFixture.h"
#include "diary/DiarySchema.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTimer>

#include <csignal>

using namespace Qt::StringLiterals;
using zelmora::diary::Change;
using zelmora::diary::ServerTrouble;

namespace zelmora::testing {
namespace {

QStringList csvLines(diary::Diary& diary, qint64 classId)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_TRUE(diary.exportClassCsv(classId, out));
    return QString::fromUtf8(out.data()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList recordSome(diary::Diary& diary, qint64 pupil, int count, const QString& exercise = u"Form21"_s)
{
    const diary::Session session = diary.startSession(pupil);
    EXPECT_TRUE(session.isValid());
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids << diary.record(answer(session, exercise, u"%1+%2"_s.arg(i).arg(5), i % 2 == 0));
    return ids;
}

// Two programs with homes of their own record for two pupils; a third computer shows both.
TEST_F(LabServer, TwoComputersRecordAndAThirdShowsTheWholeClass)
{
    {
        Computer teacher;   // the class is made on a computer of the lab
        makeClass(teacher);
    }
    QTemporaryDir firstHome;
    QTemporaryDir secondHome;
    QProcess first;
    QProcess second;
    first.start(QCoreApplication::applicationFilePath(),
                {u"--lab-computer"_s, firstHome.path(), QString::number(anna), u"3"_s});
    second.start(QCoreApplication::applicationFilePath(),
                 {u"--lab-computer"_s, secondHome.path(), QString::number(bruno), u"2"_s});
    ASSERT_TRUE(waitUntil(
        [&] { return first.state() == QProcess::NotRunning && second.state() == QProcess::NotRunning; }, 120000));
    ASSERT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    ASSERT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    const QStringList fromFirst = QString::fromUtf8(first.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList fromSecond = QString::fromUtf8(second.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(fromFirst.size(), 3);
    ASSERT_EQ(fromSecond.size(), 2);
    EXPECT_EQ(onServer(u"SELECT COUNT(*) FROM risposte"_s).toInt(), 5);

    Computer third;
    EXPECT_TRUE(waitUntil(
        [&] {
            const auto rows = third.diary.classOverview(classId);
            return rows.size() == 2 && !rows[0].exercises.isEmpty() && !rows[1].exercises.isEmpty();
        },
        30000));
    const auto rows = third.diary.classOverview(classId);
    EXPECT_EQ(rows[0].pupil.name, u"Anna"_s);
    ASSERT_EQ(rows[0].exercises.size(), 2);
    EXPECT_EQ(rows[0].exercises[0].questions + rows[0].exercises[1].questions, 3);
    EXPECT_EQ(rows[1].pupil.name, u"Bruno"_s);
    EXPECT_EQ(rows[1].exercises.size(), 2);   // one answer on each of two screens
    const QStringList lines = csvLines(third.diary, classId);
    ASSERT_EQ(lines.size(), 1 + 5);
    for (const QString& id : fromFirst + fromSecond) EXPECT_EQ(lines.filter(id).size(), 1) << id.toStdString();
    // The schedule moved on the server once for each missed fact, and came back to the third copy.
    const diary::Session later = third.diary.startSession(anna);
    EXPECT_EQ(later.number, 2);
}

TEST_F(LabServer, AChangeMadeOnOneComputerIsSeenOnTheOthersAndTheirOwnChangesToo)
{
    Computer first;
    makeClass(first);
    Computer second;
    ASSERT_TRUE(waitUntil([&] { return second.diary.pupils(classId).size() == 2; }, 30000));
    // Swapped pictures and a new name, on the second computer.
    ASSERT_EQ(second.diary.setPicture(anna, 5), Change::Done);
    ASSERT_EQ(second.diary.setPicture(bruno, 0), Change::Done);
    ASSERT_EQ(second.diary.setPicture(anna, 1), Change::Done);
    ASSERT_EQ(second.diary.renameClass(classId, u"1ª B"_s), Change::Done);
    // What the server refuses is refused on every computer.
    EXPECT_EQ(second.diary.addPupil(classId, u"Carla"_s, 1).change, Change::PictureTaken);
    EXPECT_EQ(second.diary.addClass(u"1ª B"_s).change, Change::NameTaken);
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto pupils = first.diary.pupils(classId);
            return first.diary.findClass(classId) && first.diary.findClass(classId)->name == u"1ª B"_s
                   && pupils.size() == 2 && pupils[0].picture == 1 && pupils[1].picture == 0;
        },
        40000));
}

TEST_F(LabServer, ErasingAPupilErasesTheirAnswersOnTheServerAndInAnotherComputersLine)
{
    Computer first;
    makeClass(first);
    recordSome(first.diary, anna, 2);
    ASSERT_TRUE(first.waitSent());
    QString secondHome;
    {
        // A computer that knows the class, then loses the server (a wrong service) and records.
        Computer second;
        ASSERT_TRUE(waitUntil([&] { return second.diary.pupils(classId).size() == 2; }, 30000));
        const QString copy = second.copy();
        second.diary.open(copy, u"nessuno"_s);
        recordSome(second.diary, anna, 3);
        recordSome(second.diary, bruno, 1);
        ASSERT_TRUE(waitUntil([&] { return second.waiting() == 4; }, 10000));
        ASSERT_EQ(first.diary.removePupil(anna), Change::Done);
        EXPECT_EQ(onServer(u"SELECT COUNT(*) FROM risposte WHERE alunno = ?"_s, {anna}).toInt(), 0);
        EXPECT_EQ(onServer(u"SELECT COUNT(*) FROM alunni WHERE id = ?"_s, {anna}).toInt(), 0);
        // Back on the right service: Anna's waiting answers go, Bruno's arrive.
        second.diary.open(copy, u"zelmora"_s);
        ASSERT_TRUE(second.waitSent());
        ASSERT_TRUE(waitUntil([&] { return second.diary.pupils(classId).size() == 1; }, 30000));
        EXPECT_EQ(countRows(copy, u"SELECT COUNT(*) FROM risposte WHERE alunno = %1"_s.arg(anna)), 0);
        EXPECT_EQ(countRows(copy, u"SELECT COUNT(*) FROM uscita"_s), 0);
    }
    EXPECT_EQ(onServer(u"SELECT COUNT(*) FROM risposte WHERE alunno = ?"_s, {anna}).toInt(), 0);
    EXPECT_EQ(onServer(u"SELECT COUNT(*) FROM risposte WHERE alunno = ?"_s, {bruno}).toInt(), 1);
}

// The server stops answering for a minute in the middle of practice, then dies and comes back:
// the window's events keep their time, and every answer reaches the server exactly once.
TEST_F(LabServer, AServerStoppedAMinuteThenKilledLosesAndDoublesNothing)
{
    Computer computer;
    makeClass(computer);
    const diary::Session session = computer.diary.startSession(anna);
    ASSERT_TRUE(session.isValid());
    QStringList recorded;
    qint64 longestGap = 0;
    QElapsedTimer sinceTick;
    QTimer ticks;
    ticks.setInterval(50);
    QObject::connect(&ticks, &QTimer::timeout, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    QTimer answers;   // a pupil answering twice a second
    answers.setInterval(500);
    QObject::connect(&answers, &QTimer::timeout, [&] {
        recorded << computer.diary.record(answer(session, u"Form21"_s, u"%1+3"_s.arg(recorded.size() % 8), true));
    });
    sinceTick.start();
    ticks.start();
    answers.start();
    waitUntil([] { return false; }, 3000);
    ASSERT_TRUE(computer.waitSent());

    // The whole server stops: the postmaster and every backend.
    const QString pid = control(u"pid"_s);
    ASSERT_FALSE(pid.isEmpty());
    QProcess children;
    children.start(u"pgrep"_s, {u"-P"_s, pid});
    ASSERT_TRUE(children.waitForFinished(10000));
    QList<int> stopped{pid.toInt()};
    for (const QString& child : QString::fromUtf8(children.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        stopped << child.toInt();
    for (const int process : stopped) ASSERT_EQ(::kill(process, SIGSTOP), 0);
    longestGap = 0;
    // The teacher changes something meanwhile: told that the server does not answer, in time.
    QElapsedTimer change;
    change.start();
    EXPECT_EQ(computer.diary.addPupil(classId, u"Carla"_s, 2).change, Change::NoServer);
    EXPECT_LT(change.elapsed(), 30000);
    waitUntil([] { return false; }, 60000 - int(change.elapsed()));
    EXPECT_LT(longestGap, 1000) << "the window's events waited on the stopped server";
    EXPECT_GT(computer.waiting(), 0);

    control(u"kill"_s);   // SIGKILL ends stopped processes too
    waitUntil([] { return false; }, 3000);
    EXPECT_GT(computer.waiting(), 0);
    control(u"start"_s);
    waitUntil([] { return false; }, 3000);
    answers.stop();
    ASSERT_TRUE(computer.waitSent(60000));
    EXPECT_LT(longestGap, 1000);

    recorded.removeAll(QString());
    const QSet<QString> ids(recorded.begin(), recorded.end());
    ASSERT_EQ(ids.size(), recorded.size());
    EXPECT_EQ(onServer(u"SELECT COUNT(*) FROM risposte"_s).toInt(), recorded.size());
    EXPECT_EQ(onServer(u"SELECT COUNT(DISTINCT id) FROM risposte"_s).toInt(), recorded.size());
    EXPECT_EQ(onServer(u"SELECT COUNT(*) FROM alunni WHERE nome = 'Carla'"_s).toInt(), 0);
    EXPECT_EQ(onServer(u"SELECT COUNT(*) FROM sessioni WHERE id = ?"_s, {session.id}).toInt(), 1);
}

// Each way the connection can fail is told for what it is; practice goes on, and what waited is
// sent once the fault is mended.
TEST_F(LabServer, AWrongServiceNameIsToldAndTheAnswersWait)
{
    Computer setUp;
    makeClass(setUp);
    Computer computer;
    ASSERT_TRUE(waitUntil([&] { return computer.diary.pupils(classId).size() == 2; }, 30000));
    const QString copy = computer.copy();
    for (const QString& service : {u"scuola_sbagliata"_s, u"zelmora host=altrove"_s}) {
        computer.diary.open(copy, service);
        ASSERT_TRUE(waitUntil([&] { return computer.trouble() == ServerTrouble::BadService; }, 20000))
            << service.toStdString();
        EXPECT_TRUE(computer.diary.isRecording());
    }
    const QStringList ids = recordSome(computer.diary, anna, 2);
    ASSERT_TRUE(waitUntil([&] { return computer.waiting() == 2; }, 10000));
    computer.diary.open(copy, u"zelmora"_s);
    ASSERT_TRUE(computer.waitSent());
    EXPECT_EQ(onServer(u"SELECT COUNT(*) FROM risposte"_s).toInt(), 2);
}

TEST_F(LabServer, AWrongPasswordIsToldAsALoginRefused)
{
    QTemporaryDir folder;
    const QString wrong = folder.filePath(u"pgpass"_s);
    {
        QFile file(wrong);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("*:*:*:zelmora:non-la-password\n"));
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const QByteArray right = qgetenv("PGPASSFILE");
    qputenv("PGPASSFILE", wrong.toLocal8Bit());
    {
        Computer computer;
        EXPECT_TRUE(waitUntil([&] { return computer.trouble() == ServerTrouble::Refused; }, 20000));
        EXPECT_TRUE(computer.diary.isRecording());
        EXPECT_EQ(computer.diary.addClass(u"1ª A"_s).change, Change::NoServer);
    }
    qputenv("PGPASSFILE", right);
}

TEST_F(LabServer, AServerWithoutTlsIsToldAsSuch)
{
    control(u"stop"_s);
    control(u"start-without-tls"_s);
    {
        Computer computer;
        EXPECT_TRUE(waitUntil([&] { return computer.trouble() == ServerTrouble::NoTls; }, 20000));
        EXPECT_TRUE(computer.diary.isRecording());
    }
    control(u"stop"_s);
    control(u"start"_s);
}

TEST_F(LabServer, AServerOfANewerProgramGetsNothingFromThisOne)
{
    Computer first;
    makeClass(first);
    ASSERT_TRUE(first.waitSent());
    const diary::Session session = first.diary.startSession(anna);
    first.diary.close();
    onServer(u"UPDATE versione_diario SET versione = versione + 1"_s);
    Computer later;
    ASSERT_TRUE(waitUntil([&] { return later.trouble() == ServerTrouble::Newer; }, 20000));
    EXPECT_FALSE(later.diary.isRecording());
    EXPECT_TRUE(later.diary.record(answer(session, u"Form21"_s, u"1+1"_s, true)).isEmpty());
    EXPECT_EQ(onServer(u"SELECT COUNT(*) FROM risposte"_s).toInt(), 0);
    EXPECT_EQ(onServer(u"SELECT versione FROM versione_diario"_s).toInt(), diary::schema::latestVersion() + 1);
}

}   // namespace
}   // namespace zelmora::testing
