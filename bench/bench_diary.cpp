// SPDX-License-Identifier: GPL-3.0-or-later
// The class diary with a school year in it: 30 pupils, a session a school day each, about 300,000
// answers, in a file beside the current folder (the disk the program would use, not a RAM disk).
//
//   BM_RecordAnswer      what Diary::record() costs the window's thread (the answer is only queued)
//   BM_RecordAndWrite    an answer queued and waited for until written and synced: the writer's work
//   BM_ClassOverview     the teacher's class overview (pupil x exercise)
//   BM_PupilOverview     one pupil's overview: exercises, mastery of every fact, facts to review
//   BM_ClassMastery      how the class stands on every fact
//   BM_DueFacts          the due facts of a pupil on one screen
//   BM_ExportClassCsv    the whole class as CSV, into memory
//   BM_Open              opening the year's file (with its quick check)
//
// Before the timings it prints the size of the year's file.
#include "diary/AnswerWriter.h"
#include "diary/Diary.h"
#include "diary/DiarySql.h"
#include "diary/SqliteFile.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;
using namespace zelmora::diary;

namespace {

constexpr int kPupils = 30;
constexpr int kSchoolDays = 180;
constexpr int kAnswersASession = 56;

const QStringList kExercises{u"Form1"_s,  u"Form3"_s,  u"Form5"_s,  u"Form8"_s,  u"Form12"_s, u"Form14"_s,
                             u"Form17"_s, u"Form21"_s, u"Form22"_s, u"Form25"_s, u"Form26"_s, u"Form27"_s};

// A fact of the addition table or a subtraction within 20.
QString someFact(std::mt19937& random)
{
    if (random() % 2) return u"%1+%2"_s.arg(random() % 11).arg(random() % 11);
    const unsigned minuend = random() % 21;
    return u"%1-%2"_s.arg(minuend).arg(random() % (minuend + 1));
}

Answer someAnswer(const Session& session, const QString& exercise, std::mt19937& random, const QDateTime& when)
{
    Answer answer;
    answer.session = session;
    answer.exercise = exercise;
    answer.fact = someFact(random);
    answer.rightAtFirstTry = random() % 5 != 0;
    answer.given = answer.rightAtFirstTry ? QStringList{u"13"_s} : QStringList{u"12"_s, u"13"_s};
    answer.seconds = 1.0 + double(random() % 9000) / 1000.0;
    answer.when = when;
    answer.draws = {double(random() % 1000000) / 1e6, double(random() % 1000000) / 1e6};
    return answer;
}

struct Year {
    QTemporaryDir folder{QDir::currentPath() + u"/diario-bench-XXXXXX"_s};
    QString path = folder.filePath(u"diario.sqlite"_s);
    Diary diary;
    qint64 classId = 0;
    QList<Pupil> pupils;
    std::mt19937 random{2024};
    long answers = 0;

    Year()
    {
        if (diary.open(path) != OpenStatus::Ok) std::abort();
        classId = diary.addClass(u"1ª A"_s).id;
        for (int p = 0; p < kPupils; ++p) diary.addPupil(classId, u"Alunno %1"_s.arg(p + 1), p);
        pupils = diary.pupils(classId);

        // The answers go in through the writer the program uses, a day's worth a transaction.
        const QString name = connectionName(u"anno"_s);
        {
            const QSqlDatabase db = sqlite::connect(path, name);
            AnswerWriter writer(db);
            QDate day(2024, 9, 12);
            for (int schoolDay = 0; schoolDay < kSchoolDays; day = day.addDays(1)) {
                if (day.dayOfWeek() > 5) continue;
                ++schoolDay;
                std::vector<QueuedAnswer> batch;
                for (const Pupil& pupil : pupils) {
                    const Session session = diary.startSession(pupil.id);
                    QDateTime when(day, QTime(8, 30).addSecs(int(random() % 14400)));
                    for (int i = 0; i < kAnswersASession; ++i) {
                        const QString& exercise = kExercises[int((i / 20 + random() % 3) % kExercises.size())];
                        batch.push_back({QUuid::createUuid().toString(QUuid::WithoutBraces),
                                         someAnswer(session, exercise, random, when)});
                        when = when.addSecs(5 + int(random() % 20));
                    }
                }
                if (!writer.write(batch)) std::abort();
                answers += long(batch.size());
            }
        }
        sqlite::disconnect(name);
    }

    static double megabytes(const QString& file) { return double(QFileInfo(file).size()) / 1e6; }
};

Year& year()
{
    static Year made;
    return made;
}

void BM_ClassOverview(benchmark::State& state)
{
    Year& y = year();
    for (auto _ : state) benchmark::DoNotOptimize(y.diary.classOverview(y.classId));
}

void BM_PupilOverview(benchmark::State& state)
{
    Year& y = year();
    for (auto _ : state) benchmark::DoNotOptimize(y.diary.pupilOverview(y.pupils.front().id));
}

void BM_ClassMastery(benchmark::State& state)
{
    Year& y = year();
    for (auto _ : state) benchmark::DoNotOptimize(y.diary.classMastery(y.classId));
}

void BM_DueFacts(benchmark::State& state)
{
    Year& y = year();
    const Session session = y.diary.startSession(y.pupils.front().id);
    for (auto _ : state) benchmark::DoNotOptimize(y.diary.dueFacts(session, u"Form21"_s));
}

void BM_ExportClassCsv(benchmark::State& state)
{
    Year& y = year();
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        if (!y.diary.exportClassCsv(y.classId, out)) state.SkipWithError("export failed");
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_Open(benchmark::State& state)
{
    Year& y = year();
    for (auto _ : state) {
        Diary other;
        if (other.open(y.path) != OpenStatus::Ok) state.SkipWithError("open failed");
    }
}

// The last two add answers to the year (the last pupil's, so the overviews above are not changed).
void BM_RecordAnswer(benchmark::State& state)
{
    Year& y = year();
    const Session session = y.diary.startSession(y.pupils.back().id);
    std::mt19937 random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(y.diary.record(someAnswer(session, u"Form21"_s, random, QDateTime())));
    y.diary.flush();   // after the timed loop
}

void BM_RecordAndWrite(benchmark::State& state)
{
    Year& y = year();
    const Session session = y.diary.startSession(y.pupils.back().id);
    std::mt19937 random(2);
    for (auto _ : state) {
        y.diary.record(someAnswer(session, u"Form21"_s, random, QDateTime()));
        y.diary.flush();
    }
}

BENCHMARK(BM_ClassOverview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PupilOverview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassMastery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DueFacts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportClassCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordAndWrite)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Year& y = year();
    std::printf("A school year: %d pupils, %ld answers; diario.sqlite %.1f MB, its -wal %.1f MB\n", kPupils, y.answers,
                Year::megabytes(y.path), Year::megabytes(y.path + u"-wal"_s));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
