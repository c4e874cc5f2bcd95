// SPDX-License-Identifier: GPL-3.0-or-later
// The children of the crash and full-disk tests: the test program run again, writing answers into a
// diary the test made (one class, pupil `pupil`), and saying on its standard output what it knows
// to be written.
#include "DiaryTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace zelmora::diary;

namespace zelmora::testing {

namespace {

// Never left running if the test that started it is gone.
constexpr qint64 kMostMs = 120000;

void say(const QByteArray& lines)
{
    qsizetype done = 0;
    while (done < lines.size()) {
        const ssize_t written = ::write(STDOUT_FILENO, lines.constData() + done, size_t(lines.size() - done));
        if (written <= 0) std::_Exit(5);
        done += written;
    }
}

Answer someAnswer(const Session& session, std::mt19937& random)
{
    const QString fact = u"%1+%2"_s.arg(random() % 4).arg(random() % 3);
    return answer(session, random() % 2 ? u"Form21"_s : u"Form3"_s, fact, random() % 3 != 0,
                  {double(random() % 1000) / 1000.0});
}

// "record <file> <pupil> <seed>": answers in small batches, a new session now and then; after each
// batch is written, its ids, a line each, in one write to the pipe. Until killed.
int recordUntilKilled(const QStringList& arguments)
{
    Diary diary;
    if (diary.open(arguments.at(0)) != OpenStatus::Ok) return 2;
    const qint64 pupil = arguments.at(1).toLongLong();
    std::mt19937 random(arguments.at(2).toUInt());
    Session session = diary.startSession(pupil);
    QElapsedTimer running;
    running.start();
    for (int batch = 1; running.elapsed() < kMostMs; ++batch) {
        if (!session.isValid()) return 3;
        QByteArray ids;
        const int answers = 1 + int(random() % 4);
        for (int i = 0; i < answers; ++i) ids += diary.record(someAnswer(session, random)).toUtf8() + '\n';
        diary.flush();
        say(ids);
        if (batch % 8 == 0) session = diary.startSession(pupil);
    }
    return 0;
}

// "full-disk <file> <pupil>": a few answers written, then the files may grow no further; goes on
// recording, and says "before <id>" for the answers written first, then
// "recorded <answers queued> failures <writeFailed signals>".
int recordOnAFullDisk(const QStringList& arguments)
{
    std::signal(SIGXFSZ, SIG_IGN);   // a write past the limit fails instead of ending the program
    Diary diary;
    const QString file = arguments.at(0);
    if (diary.open(file) != OpenStatus::Ok) return 2;
    int failures = 0;
    QObject::connect(&diary, &Diary::writeFailed, [&failures] { ++failures; });
    std::mt19937 random(7);
    const Session session = diary.startSession(arguments.at(1).toLongLong());
    if (!session.isValid()) return 3;
    QByteArray before;
    for (int i = 0; i < 3; ++i) before += "before " + diary.record(someAnswer(session, random)).toUtf8() + '\n';
    diary.flush();
    say(before);

    const qint64 biggest = std::max(QFileInfo(file).size(), QFileInfo(file + u"-wal"_s).size());
    const rlimit limit{rlim_t(biggest + 40960), rlim_t(biggest + 40960)};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 4;
    int recorded = 0;
    for (int i = 0; i < 200; ++i) {
        recorded += diary.record(someAnswer(session, random)).isEmpty() ? 0 : 1;
        if (i % 10 == 9) diary.flush();
        QCoreApplication::processEvents();
    }
    diary.flush();
    QCoreApplication::processEvents();
    diary.close();
    QCoreApplication::processEvents();
    say("recorded " + QByteArray::number(recorded) + " failures " + QByteArray::number(failures) + '\n');
    return 0;
}

}   // namespace

int runDiaryChild(const QString& mode, const QStringList& arguments)
{
    if (mode == u"record"_s && arguments.size() == 3) return recordUntilKilled(arguments);
    if (mode == u"full-disk"_s && arguments.size() == 2) return recordOnAFullDisk(arguments);
    std::fprintf(stderr, "unknown child: %s\n", qPrintable(mode));
    return 1;
}

}   // namespace zelmora::testing
