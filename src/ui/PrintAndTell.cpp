// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PrintAndTell.h"

#include "ui/Dialogs.h"
#include "ui/Printer.h"

#include <QPointer>
#include <QWidget>

namespace zelmora {

QString noAnswerMessage()
{
    return QStringLiteral("La stampante non risponde: non \u00e8 stato stampato nulla.\nNon si \u00e8 perso niente: "
                          "controlla che la stampante sia accesa e collegata, poi riprova.");
}

bool printAndTell(Printer& printer, Dialogs& dialogs, QWidget* over, const PrintJob& job, const PrintTarget& target)
{
    const QPointer<QWidget> alive(over);
    const PrintOutcome outcome = printer.print(job, target);
    if (outcome.kind == PrintOutcome::Kind::NoAnswer && (alive || !over))
        dialogs.inform(alive, QStringLiteral("Stampa"), noAnswerMessage());
    return static_cast<bool>(outcome);
}

}   // namespace zelmora
