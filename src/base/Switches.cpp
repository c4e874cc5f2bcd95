// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Switches.h"

#include <QCoreApplication>

namespace zelmora {

namespace {

constexpr SwitchRow kSwitches[] = {
    // High-contrast colours at the desk too. Above the whiteboard's switch, whose colours they
    // are, in its style.
    {&SharedState::Contrasto, "contrasto", false, "CheckContrasto",
     QT_TRANSLATE_NOOP("zelmora::FormMenu", "colori ad alto contrasto"), QRect(6480, 5303, 3015, 232), 10, "contrasto",
     QT_TRANSLATE_NOOP(
         "zelmora::CommandLine",
         "Colori ad alto contrasto: ogni testo nero o bianco, quello che si legge meglio sul suo sfondo."),
     false},
    // Whiteboard mode for every screen. Under the two advance options, in their style, in the room
    // left above "Esci", a little smaller type.
    {&SharedState::Lavagna, "lavagna", false, "CheckLIM",
     QT_TRANSLATE_NOOP("zelmora::FormMenu", "lavagna interattiva (LIM)"), QRect(6480, 5535, 3015, 232), 10, "lim",
     QT_TRANSLATE_NOOP("zelmora::CommandLine",
                       "Modo lavagna interattiva (LIM): tasti sullo schermo, colori per l'aula."),
     false},
    // Every new question read aloud. Below it, in its style; a point smaller and reaching the
    // page's edge, so that its longer caption keeps to one line. It shows only while there is an
    // Italian voice, which the speech engine may find some moments after the menu, and may lose
    // and find again while the program runs.
    {&SharedState::Voce, "voce", false, "CheckVoce",
     QT_TRANSLATE_NOOP("zelmora::FormMenu", "leggi le domande ad alta voce"), QRect(6480, 5767, 3255, 233), 9, nullptr,
     nullptr, true},
};

}   // namespace

std::span<const SwitchRow> switchTable()
{
    return kSwitches;
}

const SwitchRow* findSwitch(const QString& key)
{
    for (const SwitchRow& row : kSwitches)
        if (key == QLatin1String(row.key)) return &row;
    return nullptr;
}

}   // namespace zelmora
