// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: a button for each of the 27 exercises, the advance mode and "Esci".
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
    // Shows each exercise button as the class's range has it: its caption, and the mark
    // "fino a 20" on the screens that keep their range while the class counts to 10. Load runs it;
    // whatever changes the class's choice with the menu on screen runs it again.
    void showRange();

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
};

}   // namespace zelmora
