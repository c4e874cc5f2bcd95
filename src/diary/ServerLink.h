// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A school lab's computer and the school's PostgreSQL server. The link has a thread of its own, so
// the window never waits for the network: there it connects through a libpq connection service
// (pg_service.conf names the host, database, user and TLS; the password is in libpq's password
// file), brings the server's schema up to date, sends the answers waiting on the computer, and
// fetches into the computer's copy what the other computers did. While the server cannot be
// reached it tries again every few seconds; the answers keep waiting on the computer.
#include <QDateTime>
#include <QElapsedTimer>
#include <QMutex>
#include <QSqlDatabase>
#include <QThread>
#include <QWaitCondition>

#include <deque>
#include <functional>
#include <memory>

namespace zelmora::diary {

// Why the server is not in use.
enum class ServerTrouble {
    None,          // connected
    NotYet,        // not reached since the program started
    Unreachable,   // no answer: the network, the server down or stopped
    NoDriver,      // Qt's PostgreSQL driver is not installed
    BadService,    // the service is not in pg_service.conf, or its name is not one
    Refused,       // wrong user or password, or the server does not let this computer in
    NoTls,         // the service asks for TLS and the server offers none
    Newer,         // the server's diary is of a newer version of the program: nothing is recorded
    Failed,        // the server refused the diary's tables (rights...)
};

struct ServerState {
    ServerTrouble trouble = ServerTrouble::NotYet;
    QDateTime lastReached;   // null: never, on this computer
    int waiting = 0;         // answers on this computer not yet on the server
};

class ServerLink final : public QThread {
public:
    // How long a change made by the teacher waits for the server before it is given up.
    static constexpr int kChangeWaitMs = 15000;

    // `localPath`: the computer's copy (the diary's file, open); `service`: the libpq service's
    // name. `changed` is called on the link's thread whenever the state or the copy changed.
    ServerLink(QString localPath, QString service, std::function<void()> changed);
    // Ends the thread: at once, also while it waits for a server that stopped answering.
    ~ServerLink() override;

    static bool isServiceName(const QString& service);

    ServerState state() const;

    // Runs `work` on the server's connection on the link's thread, then fetches the copy. The
    // window's events go on meanwhile. False when the server could not be reached in time, or was
    // lost during the work: then the work's result is not to be trusted.
    bool perform(std::function<void(const QSqlDatabase&)> work, int waitMs = kChangeWaitMs);

protected:
    void run() override;

private:
    struct Task;
    bool connectServer(const QString& name);
    void disconnectServer(const QString& name);
    void setTrouble(ServerTrouble trouble);
    bool exchange(const QSqlDatabase& server, const QSqlDatabase& local, bool fetchNow);
    void runTasks(const QSqlDatabase* server, const QSqlDatabase& local);

    const QString localPath_;
    const QString service_;
    const std::function<void()> changed_;
    mutable QMutex mutex_;
    QWaitCondition work_;
    std::deque<std::shared_ptr<Task>> tasks_;
    ServerState state_;
    QElapsedTimer lastExchange_;   // since the server last answered
    bool stopping_ = false;
    int socket_ = -1;   // the server connection's, while open: shut down to end a wait that would not
};

}   // namespace zelmora::diary
