// SPDX-License-Identifier: GPL-3.0-or-later
// The diary when things go wrong outside it: a program killed (kill -9) while it writes answers,
// again and again, and a disk that fills up while a pupil practises.
#include "DiaryTestSupport.h"

#include <QElapsedTimer>
#include <QSet>
#include <QThread>

#include <map>
#include <random>

using namespace Qt::StringLiterals;
using namespace zelmora::diary;
using namespace zelmora::testing;

namespace {

// The complete lines a child wrote before it ended.
QStringList linesOf(QProcess& child)
{
    QString out = QString::fromUtf8(child.readAllStandardOutput());
    out.truncate(out.lastIndexOf(u'\n') + 1);   // a line cut short by the kill is not one
    return out.split(u'\n', Qt::SkipEmptyParts);
}

// The box schedule as replaying every answer in the file gives it: "pupil fact exercise box@moved"
// lines. The answers of a session move a fact the same whatever their order in it.
QStringList scheduleFromAnswers(const QString& file)
{
    const QStringList rows = sqlite3(file, u"SELECT r.alunno, r.fatto, r.esercizio, s.numero, MIN(r.giusta_subito)"
                                           " FROM risposte r JOIN sessioni s ON s.id = r.sessione"
                                           " GROUP BY r.alunno, r.fatto, r.esercizio, s.numero"
                                           " ORDER BY r.alunno, r.fatto, r.esercizio, s.numero"_s)
                                 .split(u'\n', Qt::SkipEmptyParts);
    std::map<QString, std::optional<Box>> boxes;
    for (const QString& row : rows) {
        const QStringList c = row.split(u'|');
        std::optional<Box>& box = boxes[c[0] + u' ' + c[1] + u' ' + c[2]];
        box = afterAnswer(box, c[4] == u"1"_s, c[3].toLong());
    }
    QStringList lines;
    for (const auto& [key, box] : boxes)
        if (box) lines << u"%1 %2@%3"_s.arg(key).arg(box->number).arg(box->movedAt);
    return lines;
}

QStringList scheduleInFile(const QString& file)
{
    QStringList lines;
    for (const QString& row : sqlite3(file, u"SELECT alunno, fatto, esercizio, scatola, sessione_mossa FROM ripasso"
                                            " ORDER BY alunno, fatto, esercizio"_s)
                                  .split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList c = row.split(u'|');
        lines << u"%1 %2 %3 %4@%5"_s.arg(c[0], c[1], c[2], c[3], c[4]);
    }
    return lines;
}

TEST(DiaryCrash, EveryAnswerSaidWrittenSurvivesKillNine)
{
    DiaryFolder folder;
    {
        Diary diary;
        folder.populate(diary);
    }
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    QStringList written;
    constexpr int kKills = 8;
    for (int round = 0; round < kKills; ++round) {
        QProcess child;
        startChild(child, u"record"_s,
                   {folder.path(), QString::number(round % 2 ? folder.anna : folder.bruno), QString::number(random())});
        // Half the kills at any moment in the first two seconds (opening the file included), half while
        // it writes.
        if (round % 2 == 1) {
            QElapsedTimer waiting;
            waiting.start();
            while (child.bytesAvailable() == 0 && waiting.elapsed() < 60000) child.waitForReadyRead(100);
            ASSERT_GT(child.bytesAvailable(), 0)
                << "the child wrote nothing: " << child.readAllStandardError().toStdString();
        }
        QThread::msleep(std::uniform_int_distribution<unsigned>(0, round % 2 ? 400 : 2000)(random));
        child.kill();   // SIGKILL
        ASSERT_TRUE(child.waitForFinished(30000));
        // The child never ends by itself before it is killed.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().toStdString();
        written += linesOf(child);
    }
    ASSERT_GT(written.size(), 0);

    Diary diary;
    ASSERT_EQ(diary.open(folder.path()), OpenStatus::Ok);
    EXPECT_EQ(sqlite3(folder.path(), u"PRAGMA integrity_check"_s), u"ok"_s);
    const QStringList inFile = sqlite3(folder.path(), u"SELECT id FROM risposte"_s).split(u'\n', Qt::SkipEmptyParts);
    const QSet<QString> stored(inFile.begin(), inFile.end());
    int missing = 0;
    for (const QString& id : written) missing += stored.contains(id) ? 0 : 1;
    EXPECT_EQ(missing, 0) << "of " << written.size() << " answers said written";
    // Each answer and the move it made in the schedule were written together.
    EXPECT_EQ(scheduleInFile(folder.path()), scheduleFromAnswers(folder.path()));
    EXPECT_FALSE(scheduleInFile(folder.path()).isEmpty());
}

TEST(DiaryCrash, AFullDiskIsSaidOnceWhilePracticeGoesOn)
{
    DiaryFolder folder;
    {
        Diary diary;
        folder.populate(diary);
    }
    QProcess child;
    startChild(child, u"full-disk"_s, {folder.path(), QString::number(folder.anna)});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    ASSERT_EQ(child.exitCode(), 0) << errors.toStdString();
    const QStringList lines = linesOf(child);
    ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.back(), u"recorded 200 failures 1"_s);

    Diary diary;
    ASSERT_EQ(diary.open(folder.path()), OpenStatus::Ok);
    EXPECT_EQ(sqlite3(folder.path(), u"PRAGMA integrity_check"_s), u"ok"_s);
    for (const QString& line : lines.mid(0, 3)) {
        ASSERT_TRUE(line.startsWith(u"before "_s)) << line.toStdString();
        EXPECT_EQ(countRows(folder.path(), u"SELECT COUNT(*) FROM risposte WHERE id = '%1'"_s.arg(line.mid(7))), 1);
    }
    EXPECT_LT(countRows(folder.path(), u"SELECT COUNT(*) FROM risposte"_s), 3 + 200);
    EXPECT_EQ(scheduleInFile(folder.path()), scheduleFromAnswers(folder.path()));
}

}   // namespace
