// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher has set the class ready for: how far the numbers go and which facts of addition
// and subtraction are drawn. The defaults are the program as it has always been. Plain C++ (no Qt).

namespace zelmora {

// Which additions and subtractions a screen draws.
enum class Fatti {
    Tutti,            // every fact (default)
    SenzaPassaggio,   // none that crosses the ten: 8 + 5 and 13 - 6 are never drawn
    ConPassaggio,     // only facts that cross the ten
};

struct Percorso {
    int limite = 20;   // the largest number a screen asks or expects: 10 or 20
    Fatti fatti = Fatti::Tutti;

    bool operator==(const Percorso&) const = default;
};

}   // namespace zelmora
