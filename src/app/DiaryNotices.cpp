// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DiaryNotices.h"

#include "base/App.h"
#include "diary/ClassDiary.h"

#include <QCoreApplication>
#include <QDir>

namespace zelmora {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("DiaryNotices", text);
}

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

}   // namespace

void tellDiaryProblems(App& app, QWidget* over)
{
    diary::ClassDiary* classDiary = app.classDiary;
    if (!classDiary) return;
    const QString title = tr("Diario della classe");
    diary::Diary& diary = classDiary->diary();
    if (classDiary->takeOpenProblem()) {
        const QString file = QDir::toNativeSeparators(diary.path());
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
            if (fresh && diary.startNewFile() != diary::OpenStatus::Ok)
                app.platform.dialogs.inform(over, title,
                                            tr("Non riesco a creare il diario nuovo\n%1\n\nLe risposte degli "
                                               "alunni non vengono registrate.")
                                                .arg(file));
        }
    }
    if (classDiary->takeWriteFailure())
        app.platform.dialogs.inform(over, title,
                                    tr("Non sono riuscito a scrivere alcune risposte nel diario\n%1\n(il disco "
                                       "potrebbe essere pieno). Gli alunni hanno potuto esercitarsi lo stesso.")
                                        .arg(QDir::toNativeSeparators(diary.path())));
}

}   // namespace zelmora
