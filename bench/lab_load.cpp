// SPDX-License-Identifier: GPL-3.0-or-later
// A school lab at work, against the school's server (run under scripts/with-postgres): 25
// computers, each a diary with its own copy, link and writer in this process, each recording an
// answer every two seconds for five minutes. Prints what was recorded and what the server holds
// (lost, doubled), the most answers that waited on one computer and on all, how long the line took
// to empty at the end, and the longest wait of the events. Exits 1 if an answer was lost or doubled.
//
//   zelmora_lab_load [computers] [seconds] [milliseconds between answers]
#include "diary/Diary.h"
#include "diary/ServerLink.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace zelmora::diary;

namespace {

// Simulates many computers in one process and checks their answers against the server's own rows.
// The first diary creates the class and pupils, each computer waits until its pupil reaches its
// own copy, and then timers record answers while the main loop samples the waiting lines. After
// the timers stop, the diaries are flushed and the recorded ids are compared with those on the
// server. Everything here runs through one event loop, so the helpers below must keep it turning.
// In Computer, home comes first so that the folder outlives the diary whose file lies in it.
struct Computer {
    QTemporaryDir home{QDir::tempPath() + u"/zelmora-lab-load-XXXXXX"_s};
    Diary diary;
    Session session;
    QTimer answers;
};

// Handles events for about ms milliseconds, with a short sleep between rounds so that waiting does
// not keep a processor busy. It may overrun by the length of the last round.
void runEvents(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// Tests the condition before the deadline, so one that already holds returns true at once, and one
// met during the last 50 ms slice still counts.
bool runEventsUntil(const std::function<bool()>& done, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        runEvents(50);
    }
    return true;
}

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int computers = arguments.value(1, u"25"_s).toInt();
    const int seconds = arguments.value(2, u"300"_s).toInt();
    const int every = arguments.value(3, u"2000"_s).toInt();

    // A connection apart from the diaries', so that the final count comes straight from the
    // server. Exit code 2 means the run could not be set up or counted, as distinct from 1 for a
    // bad result.
    QSqlDatabase server = QSqlDatabase::addDatabase(u"QPSQL"_s, u"conta"_s);
    server.setConnectOptions(u"service=zelmora"_s);
    if (!server.open()) {
        std::fprintf(stderr, "no server: %s\n", qPrintable(server.lastError().text()));
        return 2;
    }
    // The class, made by the first computer.
    std::vector<std::unique_ptr<Computer>> lab;
    for (int i = 0; i < computers; ++i) {
        lab.push_back(std::make_unique<Computer>());
        lab.back()->diary.open(lab.back()->home.filePath(u"diario-scuola.sqlite"_s), u"zelmora"_s);
    }
    // The time in the name tells runs apart, and the id returned here later limits the count to
    // this run's answers.
    const auto made = lab.front()->diary.addClass(u"Carico %1"_s.arg(QDateTime::currentSecsSinceEpoch()));
    if (made.change != Change::Done) return 2;
    QList<qint64> pupils;
    for (int i = 0; i < computers; ++i) pupils << lab.front()->diary.addPupil(made.id, u"Alunno %1"_s.arg(i + 1), i).id;
    for (int i = 0; i < computers; ++i) {
        Computer& computer = *lab[i];
        // Pupils were added through the first diary only; the others must receive them before a
        // session can start. Each computer gets up to a minute.
        if (!runEventsUntil([&] { return computer.diary.findPupil(pupils[i]).has_value(); }, 60000)) return 2;
        computer.session = computer.diary.startSession(pupils[i]);
    }

    // Ids in order of recording, shared by all the timers; their handlers run on this one thread,
    // so no lock is needed.
    QStringList recorded;
    for (int i = 0; i < computers; ++i) {
        Computer& computer = *lab[i];
        // With 25 computers and 2000 ms, the starts below fall 80 ms apart: computer 1 at 80 ms,
        // computer 24 at 1920 ms.
        computer.answers.setInterval(every);
        QObject::connect(&computer.answers, &QTimer::timeout, [&computer, &recorded] {
            Answer answer;
            answer.session = computer.session;
            answer.exercise = u"Form21"_s;
            // The running total varies the answers: after 25 recorded ones the next fact is "3+4",
            // right at first try because 25 % 4 is 1.
            answer.fact = u"%1+%2"_s.arg(recorded.size() % 11).arg(recorded.size() % 7);
            answer.rightAtFirstTry = recorded.size() % 4 != 0;
            answer.given = {u"7"_s};
            answer.seconds = 2.5;
            recorded << computer.diary.record(answer);
        });
        // The computers answer at moments spread over the interval.
        QTimer::singleShot(every * i / computers, &computer.answers, qOverload<>(&QTimer::start));
    }

    int mostOnOne = 0;
    int mostOnAll = 0;
    qint64 longestGap = 0;
    QElapsedTimer gap;
    QTimer watch;
    watch.setInterval(100);
    // Measures the time between ticks of a 100 ms timer, so an idle loop already shows about 100;
    // anything well above that is time the events were held up.
    QObject::connect(&watch, &QTimer::timeout, [&] { longestGap = std::max(longestGap, gap.restart()); });
    gap.start();
    watch.start();
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < qint64(seconds) * 1000) {
        runEvents(1000);
        int all = 0;
        for (const auto& computer : lab) {
            // Sampled about once a second. Lines of 3, 0 and 5 give 5 for one computer and 8 for
            // all together.
            const int waiting = computer->diary.serverState()->waiting;
            mostOnOne = std::max(mostOnOne, waiting);
            all += waiting;
        }
        mostOnAll = std::max(mostOnAll, all);
    }
    // No new answers may arrive while the emptying is timed.
    for (const auto& computer : lab) computer->answers.stop();
    QElapsedTimer drain;
    drain.start();
    const bool drained = runEventsUntil(
        [&] {
            for (const auto& computer : lab) {
                // The pass ends at the first computer that still has answers waiting; those after
                // it are flushed on a later pass. After five minutes the wait gives up, and the
                // count is still made.
                computer->diary.flush();
                if (computer->diary.serverState()->waiting > 0) return false;
            }
            return true;
        },
        300000);

    QSqlQuery query(server);
    query.prepare(u"SELECT r.id FROM risposte r JOIN alunni a ON a.id = r.alunno WHERE a.classe = ?"_s);
    query.bindValue(0, made.id);
    if (!query.exec()) return 2;
    QStringList onServer;
    while (query.next()) onServer << query.value(0).toString();
    const QSet<QString> kept(recorded.begin(), recorded.end());
    const QSet<QString> arrived(onServer.begin(), onServer.end());
    // Lost ids were recorded but have no row. Doubled counts the surplus rows: ids a, a, b are
    // three rows but two different ids, so one is doubled.
    const qsizetype lost = (kept - arrived).size();
    const qsizetype doubled = onServer.size() - arrived.size();
    std::printf("computers %d, %d s, an answer every %d ms each\n", computers, seconds, every);
    std::printf("answers recorded %lld (empty ids %lld), on the server %lld, lost %lld, doubled %lld\n",
                qlonglong(recorded.size()), qlonglong(recorded.count(QString())), qlonglong(onServer.size()),
                qlonglong(lost), qlonglong(doubled));
    std::printf("most waiting on one computer %d, on all together %d\n", mostOnOne, mostOnAll);
    std::printf("line emptied%s in %.1f s after the last answer\n", drained ? "" : " NOT", drain.elapsed() / 1000.0);
    std::printf("longest wait of the events %lld ms\n", longestGap);
    // Success also requires that the lines emptied in time and that record() never returned an
    // empty id.
    return lost == 0 && doubled == 0 && drained && !recorded.contains(QString()) ? 0 : 1;
}
