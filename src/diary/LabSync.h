// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a computer of a school lab and the school's server exchange: the answers waiting on the
// computer go to the server, in order, each at most once; the classes, pupils, sessions, answers
// and schedules of the server come back into the computer's copy, from which the program reads.
// Both run on the link's thread, with a connection to each side.
#include <QDateTime>
#include <QSqlDatabase>

#include <optional>

namespace zelmora::diary::lab {

// Sends up to `most` answers waiting in `local` (the oldest first) to `server`, in one transaction
// there, then takes them out of the line. An answer the server has already is not written twice
// and moves no fact in the schedule; one of a pupil erased meanwhile is dropped. The number sent
// (0: none was waiting), or nothing when a side failed: then nothing left the line.
std::optional<int> sendWaiting(const QSqlDatabase& local, const QSqlDatabase& server, int most = 64);

// Answers still waiting to be sent.
int waiting(const QSqlDatabase& local);

// Brings `local` up to the server: its classes and pupils (those gone from the server go from the
// copy with all they did, and with any answer of theirs still waiting), its sessions, the answers
// that arrived there since the last time, and, while nothing waits to be sent, the pupils'
// schedules. False when a side failed.
bool fetch(const QSqlDatabase& server, const QSqlDatabase& local);

// Brings the server's tables to this program's schema, one computer at a time. Newer: the server's
// schema is newer than the program knows, nothing was changed.
enum class SchemaOnServer { Ready, Newer, Failed };
SchemaOnServer prepareServer(const QSqlDatabase& server);

// What the computer remembers of its server: when it was last reached.
QDateTime lastReached(const QSqlDatabase& local);
bool rememberReached(const QSqlDatabase& local, const QDateTime& when);

}   // namespace zelmora::diary::lab
