// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TeacherGate.h"

#include "app/TeacherDoor.h"
#include "base/App.h"
#include "base/Page.h"
#include "base/TeacherLockLogic.h"

#include <QLineEdit>

namespace zelmora {

namespace {

const QuestionDialog::Places kPlaces{
    {6000, 2700},
    {300, 200, 5400, 550},
    {300, 900, 2100, 750},
    {2600, 900, 3100, 750},
    {300, 1850, 2100, 600},
    {3600, 1850, 2100, 600},
    5700,   // five rows of digit keys, 5360 twips, and a margin
};

}   // namespace

TeacherGate::TeacherGate(Page& over)
    : QuestionDialog(over, QStringLiteral("FormDomandaInsegnante"), kPlaces,
                     tr("chiude la domanda senza aprire le scelte dell'insegnante"))
{
    setWindowTitle(tr("Insegnante"));
    Random& random = over.app().platform.random;
    // Draws one of n consecutive values starting at k, so the factors run 6 to 9 and 6 to 15.
    const int a = draw(random, teacher::kQuestionFactors[0].n, teacher::kQuestionFactors[0].k);
    const int b = draw(random, teacher::kQuestionFactors[1].n, teacher::kQuestionFactors[1].k);
    expected_ = a * b;
    // The largest product, 9 × 15 = 135, has three digits.
    answerBox().setMaxLength(3);
    ask(tr("Per l'insegnante: quanto fa %1 \u00d7 %2?").arg(a).arg(b));
}

bool TeacherGate::closed(App& app)
{
    // The adjusted lock is stored back, or after the clock is set back the opening time would move
    // on with each look.
    app.questionLock = teacher::atTime(app.questionLock, secondsNow(app), teacher::kQuestionRule);
    return secondsClosed(app, app.questionLock, teacher::kQuestionRule) > 0;
}

QString TeacherGate::closedMessage(App& app)
{
    // The time is rounded up: shut at 10:35:20 for sixty seconds, it reads 10:37.
    return tr("Tre risposte sbagliate: la domanda per l'insegnante resta chiusa per un minuto.\n"
              "Si potr\u00e0 rispondere di nuovo alle %1.")
        .arg(opensAt(app, app.questionLock, teacher::kQuestionRule));
}

void TeacherGate::check()
{
    App& app = page().app();
    bool number = false;
    // Text that is not a number leaves `number` false and counts as a wrong answer.
    const int given = answer().toInt(&number);
    if (number && given == expected_) {
        // Only wrong answers in a row count, so a right one clears them.
        app.questionLock = {};
        accept();
        return;
    }
    // The count lives in App, so closing and reopening the question does not reset it.
    app.questionLock = teacher::afterWrong(app.questionLock, secondsNow(app), teacher::kQuestionRule);
    if (closed(app)) {
        reject();
        return;
    }
    // `expected_` is set only in the constructor, so the same product must still be answered.
    askAgain();
    const int left = teacher::triesLeft(app.questionLock, teacher::kQuestionRule);
    tell(left == 1 ? tr("Non \u00e8 giusto: un ultimo tentativo.")
                   : tr("Non \u00e8 giusto: ancora %1 tentativi.").arg(left));
}

}   // namespace zelmora
