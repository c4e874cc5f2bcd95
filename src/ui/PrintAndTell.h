// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing from a window: the job to the printer, and a word to the teacher when the spooler does
// not answer. A printer that fails otherwise (none there) changes nothing and says nothing.
#include "ui/PrintJob.h"

class QWidget;

namespace zelmora {

class Dialogs;
class Printer;

// True when printed. `over` may be gone by the time the job ends (the window answers input
// while it waits): then nothing is said.
bool printAndTell(Printer& printer, Dialogs& dialogs, QWidget* over, const PrintJob& job, const PrintTarget& target);

// The title of the messages about printing.
QString printTitle();

// What the teacher reads when the spooler did not answer: nothing was printed, or what else
// could not be done, and what to do.
QString noAnswerMessage();
QString noAnswerMessage(const QString& notDone);

}   // namespace zelmora
