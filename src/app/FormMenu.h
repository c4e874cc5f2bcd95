// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: a button for each of the 27 exercises (those the teacher has not hidden), the
// advance mode, the switches, "Esci" and, beside it, the small "insegnante" button that opens the
// teacher's window behind its question; with the class diary on, "cambia" under them.
#include "base/Page.h"

#include <QList>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace zelmora {

class Button;
struct ScreenRow;

class FormMenu final : public Page {
    Q_OBJECT
public:
    FormMenu(App& app, const ScreenRow& row);
    void Load() override;
    // CommandInsegnante: the question for the teacher, then the teacher's window; with the
    // system-wide lock, a message that the choices are fixed on this computer.
    void Insegnante();
    // Shows the exercise buttons the teacher has not hidden (one at least), each captioned for
    // the class's range, with the mark "fino a 20" on the screens that keep their range while
    // the class counts to 10, and "cambia" (CommandCambia) while the class diary is on. Load runs
    // it; whatever changes the class's choices or the diary with the menu on screen runs it again.
    void showExercises();

private:
    void addExerciseButtons();
    QRadioButton* addOption(int index, const QString& caption, const QRect& place);
    // A check box drawn like the options, for each mode of the whole program that is remembered.
    void addSwitches();

    QRadioButton* option_[2] = {};
    QList<QCheckBox*> switches_;   // one per row of the table of switches
    struct ExerciseButton {
        const ScreenRow* row;
        Button* button;
        QLabel* finoA20;   // null on the screens that follow the class's range
    };
    QList<ExerciseButton> exerciseButtons_;
    Button* cambia_ = nullptr;
};

}   // namespace zelmora
