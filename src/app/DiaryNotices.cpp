// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DiaryNotices.h"

#include "base/App.h"
#include "diary/ClassDiary.h"

#include <QCoreApplication>
#include <QDir>

namespace zelmora {

namespace {

// Puts the state of the class diary into Italian words and shows them to the teacher in dialogs.
// tellDiaryProblems asks the ClassDiary for its pending problems in a fixed order, the file that
// did not open, then the server, then a failed write, and takes its words from whatWasWrong and
// serverProblem. serverLine stands apart: it turns a ServerState into text and opens no dialog.
// The texts are looked up in the "DiaryNotices" context, named by hand because free functions have
// no QObject class to supply one.
QString tr(const char* text)
{
    return QCoreApplication::translate("DiaryNotices", text);
}

// CannotOpen and Ok leave the switch and share the general sentence at the end, so the caller gets
// some text whatever the status.
QString whatWasWrong(diary::OpenStatus status)
{
    switch (status) {
    case diary::OpenStatus::NotOurs: return tr("Il file del diario della classe non \u00e8 un diario di Zelmora.");
    case diary::OpenStatus::Corrupt: return tr("Il file del diario della classe \u00e8 rovinato.");
    case diary::OpenStatus::Newer:
        return tr("Il file del diario della classe \u00e8 stato scritto da una versione pi\u00f9 nuova di Zelmora.");
    case diary::OpenStatus::CannotOpen:
    case diary::OpenStatus::Ok: break;
    }
    return tr("Non riesco ad aprire il file del diario della classe.");
}

// Empty for None, NotYet and Unreachable, which have no sentence of their own here.
QString serverProblem(diary::ServerTrouble trouble, const QString& service)
{
    // Joined to the five troubles where answers wait on this computer to be sent later. Newer goes
    // without it, because its own text says that no answer is recorded.
    const QString stays = tr("\n\nGli alunni possono esercitarsi: le loro risposte restano su questo computer e "
                             "partiranno quando il server le accetter\u00e0.");
    switch (trouble) {
    case diary::ServerTrouble::NoDriver:
        return tr("Su questo computer manca il collegamento di Zelmora a PostgreSQL (il pacchetto "
                  "libqt6sql6-psql): chiedi al tecnico di installarlo.")
               + stays;
    // arg belongs to the sentence alone: the member call binds before the +, so the service's name
    // is in place when the common ending is added.
    case diary::ServerTrouble::BadService:
        return tr("Il servizio \u00ab%1\u00bb del server della scuola non \u00e8 descritto su questo computer "
                  "(pg_service.conf): chiedi al tecnico.")
                   .arg(service)
               + stays;
    case diary::ServerTrouble::Refused:
        return tr("Il server della scuola non fa entrare questo computer (nome utente o password sbagliati, o "
                  "computer non autorizzato): chiedi al tecnico.")
               + stays;
    case diary::ServerTrouble::NoTls:
        return tr("Il server della scuola non offre il collegamento protetto (TLS) che questo computer "
                  "richiede: chiedi al tecnico.")
               + stays;
    case diary::ServerTrouble::Failed:
        return tr("Il server della scuola non permette a Zelmora di preparare il diario (permessi del database): "
                  "chiedi al tecnico.")
               + stays;
    case diary::ServerTrouble::Newer:
        return tr("Il diario sul server della scuola \u00e8 di una versione pi\u00f9 nuova di Zelmora: finch\u00e9 "
                  "Zelmora non sar\u00e0 aggiornato su questo computer, qui non registro nessuna risposta. Gli "
                  "alunni possono esercitarsi lo stesso.");
    case diary::ServerTrouble::None:
    case diary::ServerTrouble::NotYet:
    case diary::ServerTrouble::Unreachable: break;
    }
    return {};
}

}   // namespace

// Gives two lines, the contact with the server above and the count of waiting answers below.
QString serverLine(const diary::ServerState& state)
{
    const QString waiting = tr("Risposte in attesa di partire: %1.").arg(state.waiting);
    QString reached;
    // None is tested first, so lastReached matters only when there is trouble: null means no
    // contact so far, otherwise its day and time fill %1 and %2.
    if (state.trouble == diary::ServerTrouble::None)
        reached = tr("Server della scuola: collegato.");
    else if (state.lastReached.isNull())
        reached = tr("Server della scuola: mai raggiunto da questo computer.");
    else
        reached = tr("Server della scuola: non risponde; ultimo contatto il %1 alle %2.")
                      .arg(state.lastReached.toString(QStringLiteral("dd/MM/yyyy")),
                           state.lastReached.toString(QStringLiteral("HH:mm")));
    return reached + QLatin1Char('\n') + waiting;
}

// The three checks do not exclude one another, so one call may show several dialogs, one after the
// other.
void tellDiaryProblems(App& app, QWidget* over)
{
    diary::ClassDiary* classDiary = app.classDiary;
    if (!classDiary) return;
    const QString title = tr("Diario della classe");
    diary::Diary& diary = classDiary->diary();
    if (classDiary->takeOpenProblem()) {
        const QString file = QDir::toNativeSeparators(diary.path());
        // With no copy kept aside there is nothing to replace, so the teacher is only informed.
        // Otherwise the same problem becomes a question, with the place of the copy and the offer
        // of an empty diary.
        if (diary.keptAside().isEmpty()) {
            app.platform.dialogs.inform(over, title,
                                        whatWasWrong(diary.status()) + QLatin1Char('\n') + file
                                            + tr("\n\nLe risposte degli alunni non vengono registrate."));
        } else {
            const bool fresh = app.platform.dialogs.askYesNo(
                over, title,
                whatWasWrong(diary.status())
                    + tr("\nL'ho messo da parte, senza toccarlo:\n%1\n\nLe risposte degli alunni non vengono "
                         "registrate. Vuoi iniziare un diario nuovo, vuoto?")
                          .arg(QDir::toNativeSeparators(diary.keptAside())));
            // startNewFile runs only after a yes. Its failure gets a second dialog, while success
            // is silent.
            if (fresh && diary.startNewFile() != diary::OpenStatus::Ok)
                app.platform.dialogs.inform(over, title,
                                            tr("Non riesco a creare il diario nuovo\n%1\n\nLe risposte degli "
                                               "alunni non vengono registrate.")
                                                .arg(file));
        }
    }
    if (const auto trouble = classDiary->takeServerProblem())
        app.platform.dialogs.inform(over, title, serverProblem(*trouble, diary.service()));
    // The path is asked of the diary again, as file exists only inside the first check.
    if (classDiary->takeWriteFailure())
        app.platform.dialogs.inform(over, title,
                                    tr("Non sono riuscito a scrivere alcune risposte nel diario\n%1\n(il disco "
                                       "potrebbe essere pieno). Gli alunni hanno potuto esercitarsi lo stesso.")
                                        .arg(QDir::toNativeSeparators(diary.path())));
}

}   // namespace zelmora
