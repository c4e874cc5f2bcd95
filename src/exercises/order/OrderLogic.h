// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercises of number order without any widget: two numbers to compare, the neighbours of a
// number, a set of numbers to put in order. Every draw goes through zelmora::draw.
#include "random/Random.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace zelmora::order {

// --- comparing two numbers -----------------------------------------------------------------------

// The sign buttons, by their index in Comando.
enum Segno : int { kMaggiore = 0, kMinore = 1, kUguale = 2 };
inline constexpr std::array<const char*, 3> kSegni{">", "<", "="};

struct Confronto {
    int primoNumero = 1;     // on the left
    int secondoNumero = 1;   // on the right
    int segnoGiusto = kUguale;
};

// The sign that holds between the left and the right number.
int segnoGiusto(int primo, int secondo);
// Two numbers from 1 to 20 (to the class's limite), drawn independently (equal ones included).
Confronto drawConfronto(Random& random, int limite = 20);

// --- neighbours of a number ----------------------------------------------------------------------

enum class Vicino {
    InMezzo,      // the number between two given numbers
    Successivo,   // the number after a given number
    Precedente,   // the number before a given number
};

// The number asked for, which is also the expected answer; every number shown stays within the
// class's limite.
int drawVicino(Vicino kind, Random& random, int limite = 20);
// The row with the blank to fill in.
std::string domandaVicino(Vicino kind, int numero);
// The same row with the blank filled in.
std::string soluzioneVicino(Vicino kind, int numero);

// --- ordering numbers ----------------------------------------------------------------------------

inline constexpr int kMinQuanti = 3;
inline constexpr int kMaxQuanti = 8;

// `quanti` numbers from 0 to 20 (to the class's limite), drawn independently, so repeats are
// possible.
std::vector<int> drawNumeriDaOrdinare(Random& random, int quanti, int limite = 20);
// The judgement of ControllaOrdine: neighbours may be equal, never out of the chosen order.
bool ordineGiusto(std::span<const int> scelti, bool crescente);

}   // namespace zelmora::order
