// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diary's tables, in one place: each version of the schema is one step from the version
// before it, and the file's version is raised in the same transaction as its step, so a file is
// always at one version or the next. A new version is one more step at the end of steps(), never
// a change to an old one. Also the text formats of the columns that hold more than one value.
#include "diary/LeitnerLogic.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

namespace zelmora::diary::schema {

// The statements of one step, run in order.
using Step = std::vector<QString>;

// The two engines the diary runs on: the file of one computer, and a school's server.
enum class Dialect { Sqlite, Postgres };

// steps()[0] makes version 1 in an empty file, steps()[1] version 2 of version 1... Both engines
// have the same versions, each step in the engine's words.
const std::vector<Step>& steps(Dialect dialect = Dialect::Sqlite);
int latestVersion();
// Every table any version has.
QStringList tableNames();

// Brings the file from its version to steps.size(), one transaction a step. False on failure: the
// file stays at the last version reached.
bool migrate(const QSqlDatabase& db, const std::vector<Step>& steps = steps());

// risposte.quando, sessioni.inizio, classi.creata: ISO 8601 local time, to the second.
QString timeText(const QDateTime& time);
QDateTime timeFromText(const QString& text);
// ripasso.estrazioni: the random values, each written so it reads back exactly, between spaces.
QString drawsText(const std::vector<double>& draws);
std::vector<double> drawsFromText(const QString& text);
// ripasso.scatola and ripasso.sessione_mossa as a box (a number out of range counts as box 1).
Box boxFromColumns(int number, long movedAt);
// risposte.risposte_date: the answers given, in order, between "|" (a "|" in one becomes "/").
QString givenText(const QStringList& given);

}   // namespace zelmora::diary::schema
