// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What went wrong with the class diary's file, told to the teacher and never to a child: as the
// teacher's window opens, once for each thing that happened. A file that could not be opened as the
// diary was kept aside at start (the diary records nothing since); the teacher may start a new one.
// A write that failed later (a full disk) is told once; practice went on all the same.
// In a school lab, a problem with the server that needs the technician (the service, the login,
// TLS, the database's rights, a newer program on the server) is told the same way, once each.
#include <QString>

class QWidget;

namespace zelmora {

class App;
namespace diary {
struct ServerState;
}   // namespace diary

void tellDiaryProblems(App& app, QWidget* over);

// In a school lab, for the teacher's window: whether the server is reached, or when it last was,
// and how many answers wait on this computer.
QString serverLine(const diary::ServerState& state);

}   // namespace zelmora
