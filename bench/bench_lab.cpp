// SPDX-License-Identifier: GPL-3.0-or-later
// The class diary of a school lab with a school year on the school's server: 30 pupils, a session a
// school day each, 56 answers a session (302,400 answers). Run under scripts/with-postgres (the
// service zelmora).
//
//   BM_ClassOverviewFromServer   the class page's read (pupil x exercise) run on the server, over
//                                loopback with TLS
//   BM_FetchTheYear              a computer new to the lab fetching the whole year into its copy
//   BM_ClassOverviewFromCopy     the class page as the teacher's window opens it: from the copy
#include "diary/Diary.h"
#include "diary/DiaryReads.h"
#include "diary/DiarySql.h"
#include "diary/LabSync.h"
#include "diary/SqliteFile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace zelmora::diary;

namespace {

QSqlDatabase server()
{
    if (QSqlDatabase::contains(u"bench"_s)) return QSqlDatabase::database(u"bench"_s);
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, u"bench"_s);
    db.setConnectOptions(u"service=zelmora"_s);
    if (!db.open()) {
        std::fprintf(stderr, "no server: %s\n", qPrintable(db.lastError().text()));
        std::abort();
    }
    return db;
}

void must(const QString& sql)
{
    QSqlQuery query(server());
    if (!query.exec(sql)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(query.lastError().text()));
        std::abort();
    }
}

// The year, made on the server itself; the class's id.
qint64 year()
{
    static const qint64 classId = [] {
        if (lab::prepareServer(server()) != lab::SchemaOnServer::Ready) std::abort();
        must(u"TRUNCATE risposte, ripasso, sessioni, alunni, classi"_s);
        must(u"INSERT INTO classi (id, nome, creata) VALUES (1, '1ª A', '2025-09-15T08:00:00')"_s);
        must(u"INSERT INTO alunni (id, classe, nome, figura, posto) SELECT p, 1, 'Alunno ' || p, p - 1, p"
             " FROM generate_series(1, 30) p"_s);
        must(u"INSERT INTO sessioni (id, alunno, numero, inizio) SELECT p * 1000 + d, p, d,"
             " to_char(date '2025-09-15' + d, 'YYYY-MM-DD') || 'T08:30:00'"
             " FROM generate_series(1, 30) p, generate_series(1, 180) d"_s);
        must(u"INSERT INTO risposte (id, alunno, sessione, esercizio, fatto, giusta_subito, risposte_date, secondi, "
             u"quando)"
             " SELECT md5(p || '-' || d || '-' || k), p, p * 1000 + d,"
             " (ARRAY['Form1','Form3','Form5','Form8','Form12','Form14','Form17','Form21','Form22','Form25','Form26',"
             "'Form27'])[1 + (k % 12)],"
             " CASE WHEN k % 2 = 0 THEN ((k * 7 + d) % 11) || '+' || ((k * 3 + p) % 11)"
             " ELSE ((k * 5 + d) % 21) || '-' || ((k + p) % ((k * 5 + d) % 21 + 1)) END,"
             " CASE WHEN (k + d + p) % 5 = 0 THEN 0 ELSE 1 END, '13', 1.5 + (k % 9),"
             " to_char(date '2025-09-15' + d, 'YYYY-MM-DD') || 'T08:' || lpad((30 + k % 29)::text, 2, '0') || ':00'"
             " FROM generate_series(1, 30) p, generate_series(1, 180) d, generate_series(1, 56) k"_s);
        must(u"ANALYZE risposte, sessioni, alunni, classi"_s);
        QSqlQuery count(server());
        count.exec(u"SELECT COUNT(*) FROM risposte"_s);
        count.next();
        std::printf("answers on the server: %lld\n", count.value(0).toLongLong());
        return qint64(1);
    }();
    return classId;
}

void BM_ClassOverviewFromServer(benchmark::State& state)
{
    const qint64 classId = year();
    for (auto _ : state) {
        const auto practice = reads::classPractice(server(), classId);
        if (practice.size() != 30) state.SkipWithError("not the whole class");
        benchmark::DoNotOptimize(practice);
    }
}
BENCHMARK(BM_ClassOverviewFromServer)->Unit(benchmark::kMillisecond);

// A new computer's copy with the year fetched into it.
struct Copy {
    QTemporaryDir folder{QDir::currentPath() + u"/diario-lab-bench-XXXXXX"_s};
    QString path = folder.filePath(u"diario-scuola.sqlite"_s);
};

void BM_FetchTheYear(benchmark::State& state)
{
    year();
    for (auto _ : state) {
        state.PauseTiming();
        Copy copy;
        {
            Diary made;   // the schema, as a computer of the lab makes it
            if (made.open(copy.path) != OpenStatus::Ok) std::abort();
        }
        const QString name = connectionName(u"copia"_s);
        {
            const QSqlDatabase local = sqlite::connect(copy.path, name);
            state.ResumeTiming();
            if (!lab::fetch(server(), local)) state.SkipWithError("fetch failed");
        }
        sqlite::disconnect(name);
    }
}
BENCHMARK(BM_FetchTheYear)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ClassOverviewFromCopy(benchmark::State& state)
{
    const qint64 classId = year();
    static Copy copy;
    static Diary diary;
    if (!diary.isRecording()) {
        {
            Diary made;
            if (made.open(copy.path) != OpenStatus::Ok) std::abort();
        }
        const QString name = connectionName(u"copia"_s);
        {
            const QSqlDatabase local = sqlite::connect(copy.path, name);
            if (!lab::fetch(server(), local)) std::abort();
        }
        sqlite::disconnect(name);
        diary.open(copy.path);
    }
    for (auto _ : state) {
        const auto rows = diary.classOverview(classId);
        if (rows.size() != 30) state.SkipWithError("not the whole class");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ClassOverviewFromCopy)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
