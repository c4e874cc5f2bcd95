// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modes of the whole program that the teacher turns on or off on the main menu and that the
// program remembers between runs: one table, one row per switch. A new switch is a row here and
// the flag of the shared state it sets; the settings, the start-up, the command line and the
// menu all read the table.
#include "base/SharedState.h"

#include <QRect>
#include <QString>
#include <span>

namespace zelmora {

struct SwitchRow {
    bool SharedState::*flag;   // where the running program keeps it
    const char* key;           // its key in the settings file
    bool byDefault;            // with no settings file, or no key in it
    // On the main menu: the check box, its caption, its place in twips and its type size in points.
    const char* control;
    const char* caption;
    QRect place;
    double points;
    // The command-line option that turns it on for one run, whatever the settings say (null: none),
    // and what --help says of it.
    const char* option;
    const char* optionHelp;
    // Shown on the menu only while there is an Italian voice.
    bool needsVoice;
};

std::span<const SwitchRow> switchTable();
// The row of the switch with this settings key, or null.
const SwitchRow* findSwitch(const QString& key);

}   // namespace zelmora
