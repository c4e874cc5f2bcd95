// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What went wrong with the class diary's file, told to the teacher and never to a child: as the
// teacher's window opens, once for each thing that happened. A file that could not be opened as the
// diary was kept aside at start (the diary records nothing since); the teacher may start a new one.
// A write that failed later (a full disk) is told once; practice went on all the same.
class QWidget;

namespace zelmora {

class App;

void tellDiaryProblems(App& app, QWidget* over);

}   // namespace zelmora
