// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FormPin: the teacher's PIN of the class diary, asked before the teacher's window while the diary
// is on, or chosen: typed twice, 4 to 8 digits, when the teacher turns the diary on without one, or
// when the PIN has been taken away (README, "Il PIN dimenticato"). Typed on the keyboard, or tapped
// on keys of the window's own in whiteboard mode; the digits show as dots. Accepted once the right
// PIN is given, or the new one is kept; "annulla" and Escape close it (rejected). After five wrong
// PINs in a row the window takes none for five minutes, and says until when, also when it is opened
// again meanwhile or after a restart (app/TeacherPin).
#include "app/QuestionDialog.h"

namespace zelmora {

class FormPin final : public QuestionDialog {
    Q_OBJECT
public:
    enum class Purpose {
        Enter,     // the PIN in force opens the way
        TurnOn,    // a first PIN, to turn the class diary on
        Replace,   // the diary is on but its PIN is gone: a new one before anything of the diary shows
    };
    FormPin(Page& over, Purpose purpose);

private:
    void check() override;
    void checkPin();
    void choosePin();
    void showClosed();
    void startChoosing();

    Purpose purpose_;
    QString first_;   // while choosing: the new PIN typed once, to be typed again
};

}   // namespace zelmora
