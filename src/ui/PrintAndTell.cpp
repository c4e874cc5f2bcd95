// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PrintAndTell.h"

#include "ui/Dialogs.h"
#include "ui/Printer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace zelmora {

// Prints a job and, when the printer does not answer, tells the user in a message built here,
// while the caller learns the outcome from the result.
QString printTitle()
{
    return QCoreApplication::translate("zelmora::PrintAndTell", "Stampa");
}

QString noAnswerMessage()
{
    return noAnswerMessage(QCoreApplication::translate("zelmora::PrintAndTell", "non \u00e8 stato stampato nulla"));
}

QString noAnswerMessage(const QString& notDone)
{
    return QCoreApplication::translate("zelmora::PrintAndTell",
                                       "La stampante non risponde: %1.\nNon si \u00e8 perso niente: controlla che la "
                                       "stampante sia accesa e collegata, poi riprova.")
        .arg(notDone);
}

bool printAndTell(Printer& printer, Dialogs& dialogs, QWidget* over, const PrintJob& job, const PrintTarget& target)
{
    // The widget may be destroyed while the printing runs, and this pointer then turns null by
    // itself.
    const QPointer<QWidget> alive(over);
    const PrintOutcome outcome = printer.print(job, target);
    // With no widget from the start the message still appears, but one that has gone meanwhile
    // gets none.
    if (outcome.kind == PrintOutcome::Kind::NoAnswer && (alive || !over))
        dialogs.inform(alive, printTitle(), noAnswerMessage());
    return static_cast<bool>(outcome);
}

}   // namespace zelmora
