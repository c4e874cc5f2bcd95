// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FormDomandaInsegnante: the question that keeps children out of the teacher's window, a product
// of a number from 6 to 9 and one from 6 to 15 (a first-grader cannot work out 7 × 13; the factors
// are in base/TeacherLockLogic.h). The answer is typed, or tapped on keys of the window's own in
// whiteboard mode. A right answer opens the way (accepted). Three wrong answers in a row, in one
// opening or over several, close the window (rejected) and keep the question shut for a minute
// (App::questionLock); "annulla" or Escape close it too.
#include "app/QuestionDialog.h"

namespace zelmora {

class App;

class TeacherGate final : public QuestionDialog {
    Q_OBJECT
public:
    // Draws its question from the platform's random source.
    explicit TeacherGate(Page& over);

    int expected() const { return expected_; }

    // Whether the question is shut now (three wrong answers less than a minute ago); the menu then
    // says so and when it opens again.
    static bool closed(App& app);
    static QString closedMessage(App& app);

private:
    void check() override;

    int expected_ = 0;
};

}   // namespace zelmora
