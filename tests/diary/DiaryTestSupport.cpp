// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryTestSupport.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace zelmora::diary;

namespace zelmora::testing {

// Runs the sqlite3 command on a diary file and returns its trimmed output, from which countRows
// reads numbers. The other helpers deal with raw bytes, file modes, sample answers and child
// processes, while DiaryFolder gives a test a file with known rows. A failed check is reported to
// GoogleTest on the spot, and the helpers that have a result still return one, so the calling test
// goes on.
QString sqlite3(const QString& file, const QString& sql)
{
    QProcess cli;
    cli.start(u"sqlite3"_s, {u"-batch"_s, u"-bail"_s, file, sql});
    // A command that cannot start, runs past 60 seconds or crashes has no exit code worth
    // checking, so it is reported here and the result is empty.
    if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "sqlite3 did not run (scripts/install-deps installs it): " << cli.errorString().toStdString();
        return {};
    }
    const QString errors = QString::fromUtf8(cli.readAllStandardError()).trimmed();
    EXPECT_EQ(cli.exitCode(), 0) << sql.toStdString() << ": " << errors.toStdString();
    return QString::fromUtf8(cli.readAllStandardOutput()).trimmed();
}

int countRows(const QString& file, const QString& sql)
{
    bool ok = false;
    // Empty or non-numeric output gives 0 with `ok` false; without `ok` a broken query would pass
    // for a count of 0.
    const int count = sqlite3(file, sql).toInt(&ok);
    EXPECT_TRUE(ok) << sql.toStdString();
    return count;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

unsigned modeOf(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    // Keeps the rwx, set-id and sticky bits and drops the file type.
    return info.st_mode & 07777;
}

Answer answer(const Session& session, const QString& exercise, const QString& fact, bool right,
              std::vector<double> draws, QDateTime when)
{
    Answer given;
    given.session = session;
    given.exercise = exercise;
    given.fact = fact;
    given.rightAtFirstTry = right;
    // A miss is 12 and then 13, which the CSV test expects back as 12|13 with 6.25 seconds.
    given.given = right ? QStringList{u"13"_s} : QStringList{u"12"_s, u"13"_s};
    given.seconds = right ? 2.5 : 6.25;
    given.when = when;
    given.draws = std::move(draws);
    return given;
}

void startChild(QProcess& child, const QString& mode, const QStringList& arguments)
{
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    // main looks for this mark in the first argument, before GoogleTest sees any.
    child.start(QCoreApplication::applicationFilePath(), QStringList{u"--diary-child=%1"_s.arg(mode)} + arguments);
    ASSERT_TRUE(child.waitForStarted(30000)) << child.errorString().toStdString();
}

DiaryFolder::DiaryFolder()
{
    EXPECT_TRUE(folder_.isValid());
}

void DiaryFolder::populate(Diary& diary)
{
    ASSERT_EQ(diary.open(path()), OpenStatus::Ok);
    // On a file already filled the ids are read back, which counts on its first class having at
    // least two pupils.
    if (!diary.classes().isEmpty()) {
        classId = diary.classes().front().id;
        const QList<Pupil> pupils = diary.pupils(classId);
        anna = pupils.at(0).id;
        bruno = pupils.at(1).id;
        return;
    }
    const Added<qint64> added = diary.addClass(u"1ª A"_s);
    ASSERT_EQ(added.change, Change::Done);
    classId = added.id;
    const Added<qint64> first = diary.addPupil(classId, u"Anna"_s, 0);
    const Added<qint64> second = diary.addPupil(classId, u"Bruno"_s, 1);
    ASSERT_EQ(first.change, Change::Done);
    ASSERT_EQ(second.change, Change::Done);
    anna = first.id;
    bruno = second.id;
}

}   // namespace zelmora::testing
