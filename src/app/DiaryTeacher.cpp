// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DiaryTeacher.h"

#include "base/App.h"

#include <QCoreApplication>

namespace zelmora {

// Keeps today's class in the settings and puts refused changes and levels of mastery into Italian
// words for the teacher. An id of 0 stands for no class: todaysClass returns it for a value that
// is missing, unreadable or not positive, and storeTodaysClass removes the setting instead of
// writing it. The texts name their translation context by hand, since free functions have no tr of
// their own.
qint64 todaysClass(const App& app)
{
    // Set by toLongLong: false when the value is absent or is no number. A stored "-3" converts,
    // but fails id > 0 and also reads as no class.
    bool number = false;
    const qint64 id = app.settings.value(Settings::kClasseDiOggi).toLongLong(&number);
    return number && id > 0 ? id : 0;
}

bool storeTodaysClass(App& app, QWidget* over, qint64 classId)
{
    // Removing the key keeps a single form of "none" in the settings, the absence of a value.
    const bool stored = classId > 0 ? app.settings.storeValue(Settings::kClasseDiOggi, classId)
                                    : app.settings.removeValue(Settings::kClasseDiOggi);
    return app.writeProblems.check(
        stored, over,
        {QStringLiteral("classe di oggi"), QCoreApplication::translate("zelmora::DiaryTeacher", "Classe di oggi"),
         QCoreApplication::translate("zelmora::DiaryTeacher",
                                     "Non riesco a salvare la classe di oggi nel file\n%1\n\nLa scelta vale solo "
                                     "fino alla chiusura del programma.")
             .arg(app.settings.fileName())});
}

// Only Done has no words among the cases, so a caller should look for Done before it shows the
// result.
QString refusal(diary::Change change)
{
    using diary::Change;
    switch (change) {
    case Change::Done: return {};
    case Change::EmptyName:
        return QCoreApplication::translate("zelmora::DiaryTeacher", "Scrivi un nome: non pu\u00f2 restare vuoto.");
    case Change::NameTooLong:
        // Change does not tell whether a pupil's or a class's name was too long, so the sentence
        // gives both limits: the first arg fills %1, the second %2.
        return QCoreApplication::translate(
                   "zelmora::DiaryTeacher",
                   "Il nome \u00e8 troppo lungo: un alunno ha al massimo %1 lettere, una classe %2.")
            .arg(diary::Diary::kMostPupilName)
            .arg(diary::Diary::kMostClassName);
    case Change::NameTaken:
        return QCoreApplication::translate("zelmora::DiaryTeacher",
                                           "C'\u00e8 gi\u00e0 una classe con questo nome: scegline un altro.");
    case Change::PictureTaken:
        return QCoreApplication::translate(
            "zelmora::DiaryTeacher",
            "Questa figura \u00e8 gi\u00e0 di un altro alunno della classe: scegline un'altra.");
    case Change::NotFound:
        return QCoreApplication::translate("zelmora::DiaryTeacher",
                                           "Non trovo pi\u00f9 questo alunno o questa classe nel diario.");
    case Change::Closed:
        return QCoreApplication::translate("zelmora::DiaryTeacher",
                                           "Il diario della classe non \u00e8 aperto: non posso cambiare nulla.");
    case Change::Failed:
        return QCoreApplication::translate(
            "zelmora::DiaryTeacher",
            "Non riesco a scrivere nel diario della classe (il disco \u00e8 pieno?): non ho cambiato nulla.");
    case Change::NoServer:
        return QCoreApplication::translate(
            "zelmora::DiaryTeacher",
            "Il server della scuola non risponde: non ho cambiato nulla. Riprova tra qualche minuto.");
    }
    return {};
}

// NonIncontrato leaves the switch for the last line, so a value that matches no case also reads as
// not yet met.
QString masteryWords(diary::Mastery level)
{
    switch (level) {
    case diary::Mastery::Sbagliato: return QCoreApplication::translate("zelmora::DiaryTeacher", "sbagliato");
    case diary::Mastery::InApprendimento:
        return QCoreApplication::translate("zelmora::DiaryTeacher", "da imparare ancora");
    case diary::Mastery::Conosciuto: return QCoreApplication::translate("zelmora::DiaryTeacher", "conosciuto");
    case diary::Mastery::NonIncontrato: break;
    }
    return QCoreApplication::translate("zelmora::DiaryTeacher", "non ancora incontrato");
}

}   // namespace zelmora
