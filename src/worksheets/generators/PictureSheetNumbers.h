// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers of the picture worksheets: eight cells a sheet, drawn as each window asks. Plain C++
// (no Qt).
#include "numbers/NumberLanguage.h"
#include "random/Random.h"

#include <array>
#include <string>

namespace zelmora::worksheets {

inline constexpr int kPictureCells = 8;

// Eight different whole numbers from 0 to 20 (to the class's limite), for the sheets that give
// numbers in words.
std::array<int, kPictureCells> ottoNumeriDiversi(Random& random, int limite = 20);

// What the cell under a number word says: "DICIASSETTE ___ ".
std::string numeroDaScrivere(int numero, const numbers::NumberLanguage& language = numbers::italianNumbers());

// One abacus of the sheet of abacus drawings: the beads shown on each rod.
struct AbacusBeads {
    int decine = 0;
    int unita = 0;
    int value() const { return 10 * decine + unita; }
};

// Eight abaci: different units counts from 0 to 9 and, with or without one ten, at most one 20
// (two tens and no units bead) among them. For a class that counts to 10: eight different
// numbers from 0 to 10, the 10 as one ten bead.
std::array<AbacusBeads, kPictureCells> ottoAbachi(Random& random, int limite = 20);

// Eight numbers from 1 to 20 (to the class's limite) for the tens-and-units drawings; the same
// number may come twice.
std::array<int, kPictureCells> ottoNumeriDaDisegnare(Random& random, int limite = 20);

}   // namespace zelmora::worksheets
