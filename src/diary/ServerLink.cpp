// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary/ServerLink.h"

#include "diary/DiarySql.h"
#include "diary/LabSync.h"
#include "diary/SqliteFile.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QTimer>

#include <libpq-fe.h>
#include <sys/socket.h>

#include <atomic>

using namespace Qt::StringLiterals;

namespace zelmora::diary {

namespace {

// Keeps the computer's SQLite copy and the PostgreSQL server in step from a single thread. Each
// pass of run() connects if needed, runs the queued tasks, sends the waiting answers, fetches when
// due, then sleeps on work_. Other threads hand in work through perform() and read a snapshot
// through state(); mutex_ guards the queue, the state, the socket and the stop flag they share
// with the loop. A failed exchange drops the connection, and a later pass makes a new one.
constexpr int kRetryMs = 5000;              // after the server could not be reached
constexpr int kRetryNewerMs = 60000;        // after finding a newer schema there
constexpr int kFetchEveryMs = 20000;        // what the other computers did, at least this often
constexpr int kIdleWaitMs = 1000;           // answers waiting are looked for at least this often
constexpr qint64 kRememberEverySecs = 60;   // the time the server was last reached, kept in the copy
constexpr qint64 kSilentMs = 30000;         // a connected server that has not answered for this long

// libpq's message for a connection that failed, sorted; the message itself is never shown nor
// written down (it names the server).
ServerTrouble troubleOf(const QString& message)
{
    const auto has = [&](QLatin1StringView words) { return message.contains(words, Qt::CaseInsensitive); };
    // The first match wins, so the order counts: a message with both "pg_hba.conf" and "no
    // encryption" is taken as NoTls, not as Refused.
    if (has("definition of service"_L1) || has("service file"_L1)) return ServerTrouble::BadService;
    if (has("does not support SSL"_L1) || has("no encryption"_L1)) return ServerTrouble::NoTls;
    if (has("password"_L1) || has("authentication"_L1) || has("pg_hba.conf"_L1) || has("role"_L1)
        || has("permission denied"_L1) || has("does not exist"_L1))
        return ServerTrouble::Refused;
    return ServerTrouble::Unreachable;
}

const char* troubleName(ServerTrouble trouble)
{
    switch (trouble) {
    case ServerTrouble::None: return "connected";
    case ServerTrouble::NotYet: return "not yet reached";
    case ServerTrouble::Unreachable: return "unreachable";
    case ServerTrouble::NoDriver: return "no PostgreSQL driver";
    case ServerTrouble::BadService: return "no such connection service";
    case ServerTrouble::Refused: return "login refused";
    case ServerTrouble::NoTls: return "no TLS on the server";
    case ServerTrouble::Newer: return "the server's schema is newer";
    case ServerTrouble::Failed: return "the server refused the schema";
    }
    // The switch has no default, so a compiler can warn when a new ServerTrouble has no text; this
    // line serves only values outside the enum.
    return "?";
}

// The socket of an open QPSQL connection, -1 if none.
int socketOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The type is compared by name, so a handle of another driver gives -1 instead of being read
    // as a PGconn pointer.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0) return -1;
    // The variant's data is the place where the pointer is stored, hence the extra dereference.
    PGconn* connection = *static_cast<PGconn* const*>(handle.data());
    return connection ? PQsocket(connection) : -1;
}

// One round trip to the server. It tells a lost connection from a statement the server refused,
// which look the same to a caller that only learns that something failed.
bool alive(const QSqlDatabase& server)
{
    QSqlQuery query = queryOn(server);
    return query.exec(u"SELECT 1"_s) && query.next();
}

}   // namespace

// Shared by the caller in perform() and the link's thread, and held by shared_ptr because either
// may let go first: a caller that times out leaves while the task is still queued or running. The
// caller sets givenUp, the other side sets outcome; both are atomic since they are read without
// mutex_.
struct ServerLink::Task {
    std::function<void(const QSqlDatabase&)> work;
    enum Outcome { Waiting, Done, NotReached };
    std::atomic<int> outcome{Waiting};
    std::atomic<bool> givenUp{false};
};

ServerLink::ServerLink(QString localPath, QString service, std::function<void()> changed)
    : localPath_(std::move(localPath)),
      service_(std::move(service)),
      changed_(std::move(changed))
{
    setObjectName(u"zelmora-server"_s);
    // A server that takes the connection and then says nothing (stopped) is given up after this
    // long, unless the service says otherwise; set before any thread of ours connects.
    if (!qEnvironmentVariableIsSet("PGCONNECT_TIMEOUT")) qputenv("PGCONNECT_TIMEOUT", "10");
}

ServerLink::~ServerLink()
{
    {
        const QMutexLocker lock(&mutex_);
        stopping_ = true;
        // Callers still waiting in perform() see this at their next look and return false instead
        // of waiting out their time.
        for (const auto& task : tasks_) task->outcome = Task::NotReached;
        tasks_.clear();
        // A statement waiting on a server that stopped answering returns at once; what it was
        // sending stays waiting on the computer, for the next time.
        if (socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
        work_.wakeAll();
    }
    // Waits only after the lock is released: run() needs mutex_ to see stopping_, so holding it
    // here would block both threads for good. The members must outlive the thread, which uses them
    // to its end.
    wait();
}

bool ServerLink::isServiceName(const QString& service)
{
    // Only a name: anything else would reach libpq as more connection settings.
    static const QRegularExpression name(u"^[A-Za-z0-9_.-]{1,63}$"_s);
    return name.match(service).hasMatch();
}

ServerState ServerLink::state() const
{
    const QMutexLocker lock(&mutex_);
    // The silence check below alters this copy only. state_ keeps its None, so the next successful
    // pass, which restarts lastExchange_, makes the link count as connected again.
    ServerState state = state_;
    // Connected, but nothing has come back for a while: the server stopped answering, and the link
    // waits for it.
    if (state.trouble == ServerTrouble::None && lastExchange_.isValid() && lastExchange_.hasExpired(kSilentMs))
        state.trouble = ServerTrouble::Unreachable;
    return state;
}

// Queues the task and turns a local event loop until the task ends or the time is up. It must not
// be called on the link's thread, which would then wait for itself. After a timeout the work may
// still be running, so whatever it captures must outlive this call.
bool ServerLink::perform(std::function<void(const QSqlDatabase&)> work, int waitMs)
{
    auto task = std::make_shared<Task>();
    task->work = std::move(work);
    {
        const QMutexLocker lock(&mutex_);
        // Checked under the same lock as the push: a task is either refused here or in the queue
        // when the destructor clears it.
        if (stopping_ || !isRunning()) return false;
        tasks_.push_back(task);
        work_.wakeAll();
    }
    const QDeadlineTimer deadline(waitMs);
    QEventLoop loop;
    QTimer look;
    // The outcome is polled every 10 ms rather than signalled, so a task that ends before the loop
    // starts is not missed.
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (task->outcome != Task::Waiting || deadline.hasExpired()) loop.quit();
    });
    look.start();
    if (task->outcome == Task::Waiting) loop.exec();
    task->givenUp = true;   // not started yet: never will be
    return task->outcome == Task::Done;
}

// Logs only a change of trouble, so a server that stays away for hours gives one line and not one
// at each retry.
void ServerLink::setTrouble(ServerTrouble trouble)
{
    bool changed = false;
    {
        const QMutexLocker lock(&mutex_);
        changed = state_.trouble != trouble;
        state_.trouble = trouble;
    }
    if (changed) qCInfo(diaryLog) << "school server:" << troubleName(trouble);
}

// On true the connection `name` is open with its schema ready; on false it is removed again.
// Success leaves the trouble as it was: run() sets None only after a first complete exchange.
bool ServerLink::connectServer(const QString& name)
{
    if (!QSqlDatabase::isDriverAvailable(u"QPSQL"_s)) {
        setTrouble(ServerTrouble::NoDriver);
        return false;
    }
    if (!isServiceName(service_)) {
        setTrouble(ServerTrouble::BadService);
        return false;
    }
    // The inner block ends the life of `db` before disconnectServer() below, because Qt wants no
    // handle left on a connection that is removed.
    ServerTrouble trouble = ServerTrouble::None;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, name);
        db.setConnectOptions(u"service="_s + service_);
        if (!db.open()) {
            trouble = troubleOf(db.lastError().databaseText());
        } else {
            {
                const QMutexLocker lock(&mutex_);
                // Stored before the schema work starts, so that the destructor can also interrupt
                // prepareServer().
                socket_ = socketOf(db);
            }
            switch (lab::prepareServer(db)) {
            case lab::SchemaOnServer::Ready: break;
            case lab::SchemaOnServer::Newer: trouble = ServerTrouble::Newer; break;
            case lab::SchemaOnServer::Failed:
                // Failed covers both a refusal and a connection lost on the way; only a server
                // that still answers has refused.
                trouble = alive(db) ? ServerTrouble::Failed : ServerTrouble::Unreachable;
                break;
            }
        }
    }
    if (trouble == ServerTrouble::None) return true;
    disconnectServer(name);
    setTrouble(trouble);
    return false;
}

void ServerLink::disconnectServer(const QString& name)
{
    {
        const QMutexLocker lock(&mutex_);
        // Forgotten before the socket is closed: the system may give the same number to another
        // descriptor, which the destructor would then shut down.
        socket_ = -1;
    }
    {
        // The false keeps Qt from opening the connection again just to close it.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Sends before it fetches, because the fetch brings the schedules only while no answer waits. With
// batches of 64, 150 waiting answers take calls of 64, 64 and 22, and a fourth that returns 0 ends
// the loop.
bool ServerLink::exchange(const QSqlDatabase& server, const QSqlDatabase& local, bool fetchNow)
{
    for (;;) {
        const std::optional<int> sent = lab::sendWaiting(local, server);
        if (!sent) return false;
        if (*sent == 0) break;
    }
    return !fetchNow || lab::fetch(server, local);
}

// Empties the queue in the order of arrival. A null `server` means there is no connection: the
// tasks fail at once, so their callers need not wait for the timeout.
void ServerLink::runTasks(const QSqlDatabase* server, const QSqlDatabase& local)
{
    for (;;) {
        std::shared_ptr<Task> task;
        {
            const QMutexLocker lock(&mutex_);
            if (tasks_.empty() || stopping_) return;
            task = tasks_.front();
            // The lock covers only the taking, so perform() and state() do not block while a task
            // talks to the server.
            tasks_.pop_front();
        }
        if (task->givenUp) continue;
        if (!server) {
            task->outcome = Task::NotReached;
            continue;
        }
        task->work(*server);
        lab::fetch(*server, local);   // the teacher reads the change from the copy
        // Set after the fetch, so a caller that gets true finds the copy already refreshed. Done
        // says only that the server still answers; whether the statements succeeded is for the
        // work itself to report.
        task->outcome = alive(*server) ? Task::Done : Task::NotReached;
        changed_();
    }
}

void ServerLink::run()
{
    const QString localName = connectionName(u"laboratorio"_s);
    const QString serverName = connectionName(u"server"_s);
    {
        // Opened here and not in the constructor, since a Qt SQL connection may be used only in
        // the thread that made it. The block ends this handle before the connection is removed.
        const QSqlDatabase local = sqlite::connect(localPath_, localName);
        {
            const QMutexLocker lock(&mutex_);
            state_.lastReached = lab::lastReached(local);
            state_.waiting = lab::waiting(local);
        }
        changed_();
        bool connected = false;
        bool fetchDue = true;
        QDeadlineTimer nextTry(0);
        QDeadlineTimer nextFetch(0);
        QDateTime remembered;
        // The state last announced through changed_(), compared at the end of each pass.
        ServerState told = state();
        for (;;) {
            bool tasksWaiting = false;
            {
                const QMutexLocker lock(&mutex_);
                if (stopping_) break;
                tasksWaiting = !tasks_.empty();
            }
            // A waiting task does not sit out the retry delay: it brings on an attempt at once.
            if (!connected && (nextTry.hasExpired() || tasksWaiting)) {
                connected = connectServer(serverName);
                // A new connection always starts with a fetch, whatever is left on nextFetch.
                fetchDue = connected;
                if (!connected)
                    nextTry.setRemainingTime(state().trouble == ServerTrouble::Newer ? kRetryNewerMs : kRetryMs);
            }
            if (!connected) {
                runTasks(nullptr, local);
            } else {
                const bool fetchNow = fetchDue || nextFetch.hasExpired();
                bool exchanged = false;
                {
                    // This handle too must be gone before disconnectServer() runs below.
                    const QSqlDatabase server = QSqlDatabase::database(serverName, false);
                    runTasks(&server, local);
                    exchanged = server.isOpen() && exchange(server, local, fetchNow);
                }
                if (exchanged) {
                    if (fetchNow) nextFetch.setRemainingTime(kFetchEveryMs);
                    fetchDue = false;
                    const QDateTime now = QDateTime::currentDateTime();
                    // Limits the writes to the file to about one a minute, though a pass succeeds
                    // about every second; a failed write is tried again on the next pass.
                    if (remembered.isNull() || remembered.secsTo(now) >= kRememberEverySecs)
                        if (lab::rememberReached(local, now)) remembered = now;
                    // Comes before the lock because setTrouble() takes mutex_ itself, and the
                    // mutex is not recursive.
                    setTrouble(ServerTrouble::None);
                    const QMutexLocker lock(&mutex_);
                    state_.lastReached = now;
                    lastExchange_.start();
                } else {
                    disconnectServer(serverName);
                    connected = false;
                    setTrouble(ServerTrouble::Unreachable);
                    nextTry.setRemainingTime(kRetryMs);
                }
            }
            {
                // The query runs before the lock is taken, so a slow file does not hold up state()
                // in the window.
                const int waiting = lab::waiting(local);
                const QMutexLocker lock(&mutex_);
                state_.waiting = waiting;
            }
            const ServerState now = state();
            // secsTo() is negative when told is the older: told at 10:00:00 and now at 10:01:00
            // give -60, so the time alone is announced at most once a minute.
            if (now.trouble != told.trouble || now.waiting != told.waiting
                || now.lastReached.secsTo(told.lastReached) <= -60) {
                told = now;
                changed_();
            }
            QMutexLocker lock(&mutex_);
            // Looked at again under the lock that wait() releases: a task or a stop that came
            // during the pass is seen here, and a later one wakes the wait.
            if (tasks_.empty() && !stopping_) {
                const qint64 untilTry =
                    connected ? kIdleWaitMs : std::min<qint64>(kIdleWaitMs, nextTry.remainingTime());
                // With a retry due in 300 ms the link sleeps 300 ms, and when connected the full
                // second; the floor of 10 ms keeps an expired timer from making the loop spin.
                work_.wait(&mutex_, QDeadlineTimer(std::max<qint64>(untilTry, 10)));
            }
        }
        if (connected) disconnectServer(serverName);
    }
    sqlite::disconnect(localName);
}

}   // namespace zelmora::diary
