// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FormPin.h"

#include "app/TeacherDoor.h"
#include "app/TeacherPin.h"
#include "base/App.h"
#include "base/Page.h"
#include "ui/AccessibleNames.h"

#include <QLineEdit>

namespace zelmora {

namespace {

// The question takes two lines, the message below the answer box three.
const QuestionDialog::Places kPlaces{
    {6000, 4100},
    {300, 200, 5400, 850},
    {300, 1250, 2700, 750},
    {300, 2150, 5400, 900},
    {300, 3200, 2100, 600},
    {3600, 3200, 2100, 600},
    6750,   // six rows of digit keys, 6450 twips, and a margin above and below
};

// Makes a new TeacherPin at each call, so this dialog holds no count of tries: what has to last
// from one try to the next goes through app.settings.
TeacherPin pinOf(App& app)
{
    return TeacherPin(app.settings, app.platform.clock);
}

}   // namespace

FormPin::FormPin(Page& over, Purpose purpose)
    : QuestionDialog(over, QStringLiteral("FormPin"), kPlaces,
                     tr("chiude la finestra senza aprire le scelte dell'insegnante")),
      purpose_(purpose)
{
    setWindowTitle(tr("PIN dell'insegnante"));
    QLineEdit& box = answerBox();
    box.setEchoMode(QLineEdit::Password);
    // The box cuts longer input, but the hints below only steer an input method: letters and short
    // input are caught by pinWellFormed in choosePin.
    box.setMaxLength(int(teacher::kPinLongest));
    box.setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    nameControl(&box, tr("PIN dell'insegnante"));
    if (purpose_ == Purpose::Enter) {
        ask(tr("Scrivi il PIN dell'insegnante."));
        // Asked before the first try, so a window opened again during the five minutes takes no
        // answer.
        if (pinOf(page().app()).closed()) showClosed();
    } else {
        startChoosing();
    }
}

void FormPin::check()
{
    if (purpose_ == Purpose::Enter)
        checkPin();
    else
        choosePin();
}

void FormPin::checkPin()
{
    App& app = page().app();
    const TeacherPin::Outcome outcome = pinOf(app).check(answer());
    // A failed write is reported whatever the verdict, and the verdict is then acted on all the
    // same.
    app.writeProblems.check(outcome.written, this,
                            {QStringLiteral("PIN sbagliati"), windowTitle(),
                             tr("Non riesco a salvare i PIN sbagliati nel file\n%1\n\nChiudendo il programma "
                                "si perde il conto dei tentativi.")
                                 .arg(app.settings.fileName())});
    switch (outcome.verdict) {
    case TeacherPin::Verdict::Right: accept(); return;
    case TeacherPin::Verdict::Closed: showClosed(); return;
    case TeacherPin::Verdict::Wrong:
        askAgain();
        tell(outcome.triesLeft == 1
                 ? tr("PIN sbagliato: un ultimo tentativo, poi per cinque minuti non se ne possono provare altri.")
                 : tr("PIN sbagliato: ancora %1 tentativi.").arg(outcome.triesLeft));
        return;
    }
}

// The order counts: askAgain gives the answer box the focus, setAnswering(false) disables that
// box, and the focus then has to be moved to "annulla".
void FormPin::showClosed()
{
    askAgain();
    setAnswering(false);
    tell(tr("Cinque PIN sbagliati: per cinque minuti non se ne possono provare altri.\n"
            "Si potr\u00e0 riprovare alle %1.")
             .arg(timeOfDay(pinOf(page().app()).opensAt())));
    // Only "annulla" is left to take the focus.
    if (auto* annulla = findChild<QWidget*>(QStringLiteral("BottoneAnnulla"))) annulla->setFocus();
}

// Also the way back after two PINs that differ, so it forgets the first one.
void FormPin::startChoosing()
{
    first_.clear();
    ask(tr("Scegli un PIN dell'insegnante, da 4 a 8 cifre."));
    tell(purpose_ == Purpose::TurnOn
             ? tr("Il PIN protegge il diario della classe: senza PIN il diario resta spento.")
             : tr("Il diario della classe \u00e8 acceso ma non ha pi\u00f9 un PIN: scegline uno nuovo."));
}

// Runs once for each typing, and first_ tells which: empty means the first. With 1234 and then
// 1235 the second call starts over; with 1234 twice it goes on to save.
void FormPin::choosePin()
{
    // Read before askAgain clears the box.
    const QString given = answer();
    askAgain();
    // A malformed second typing leaves first_ as it was, so only the confirmation is asked again.
    if (!teacher::pinWellFormed(given.toStdString())) {
        tell(tr("Il PIN \u00e8 fatto di cifre soltanto, da 4 a 8."));
        return;
    }
    if (first_.isEmpty()) {
        first_ = given;
        ask(tr("Scrivi di nuovo lo stesso PIN, per conferma."));
        tell(QString());
        return;
    }
    if (given != first_) {
        startChoosing();
        // Comes after startChoosing, whose own message it replaces.
        tell(tr("I due PIN non sono uguali: scegline uno e scrivilo di nuovo due volte."));
        return;
    }
    App& app = page().app();
    if (!app.writeProblems.check(pinOf(app).choose(given), this,
                                 {QStringLiteral("PIN"), windowTitle(),
                                  tr("Non riesco a salvare il PIN nel file\n%1\n\nSenza PIN il diario della "
                                     "classe resta chiuso.")
                                      .arg(app.settings.fileName())})) {
        // A PIN that could not be saved must not count as accepted, so the caller sees a rejected
        // window.
        reject();
        return;
    }
    accept();
}

}   // namespace zelmora
