// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu: a button for each of the 27 exercises, the advance mode and "Esci".
#include "base/Page.h"

#include <QList>

class QCheckBox;
class QRadioButton;

namespace zelmora {

class FormMenu final : public Page {
    Q_OBJECT
public:
    FormMenu(App& app, const ScreenRow& row);
    void Load() override;

private:
    void addExerciseButtons();
    QRadioButton* addOption(int index, const QString& caption, const QRect& place);
    // A check box drawn like the options, for each mode of the whole program that is remembered.
    void addSwitches();

    QRadioButton* option_[2] = {};
    QList<QCheckBox*> switches_;   // one per row of the table of switches
};

}   // namespace zelmora
