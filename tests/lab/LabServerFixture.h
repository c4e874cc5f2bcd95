// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The school lab's tests: computers, each a diary with a home of its own, and the school's server
// that scripts/with-postgres runs for the test program, looked into and emptied as its superuser
// (the service zelmora_admin).
#include "diary/Diary.h"
#include "diary/ServerLink.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace zelmora::testing {

// Runs the events until `done` holds or `ms` have passed; whether it held.
bool waitUntil(const std::function<bool()>& done, int ms);

// One computer of the lab: a diary opened on a copy in its own home, with the service.
class Computer {
public:
    explicit Computer(const QString& service = QStringLiteral("zelmora"));
    diary::Diary diary;
    QString copy() const { return home_.filePath(QStringLiteral("diario-scuola.sqlite")); }
    // Waits until the server was reached and nothing waits to be sent.
    bool waitSent(int ms = 30000);
    diary::ServerTrouble trouble() const { return diary.serverState()->trouble; }
    int waiting() const { return diary.serverState()->waiting; }

private:
    QTemporaryDir home_;
};

class LabServer : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The first value of a read on the server, as its superuser.
    QVariant onServer(const QString& sql, const QVariantList& values = {});
    // Runs the control script of the run's server (stop, start, start-without-tls, pid, kill).
    QString control(const QString& what);
    // A class with two pupils, made on `computer` (through the server): Anna and Bruno.
    void makeClass(Computer& computer);
    qint64 classId = 0;
    qint64 anna = 0;
    qint64 bruno = 0;

private:
    QString admin_;
};

}   // namespace zelmora::testing
