// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercises of the number-bar screens: a whole split into two parts, one of the three shown as
// "?". Plain C++: drawing, the captions of the bars, the expected answer and the solved line.
#include "numbers/Percorso.h"
#include "numbers/SpokenPhrases.h"

#include <string>

namespace zelmora {
class Random;
}   // namespace zelmora

namespace zelmora::models {

enum class BarKind {
    FindWhole = 1,        // primaParte + secondaParte = ?
    FindSecondPart = 2,   // totale - primaParte = ?
    FindFirstPart = 3,    // totale - secondaParte = ?
};

// How a screen picks the kind: Int(r * count) + first; a screen with one kind draws nothing.
struct BarKindDraw {
    int count = 1;
    int first = 1;
};

struct BarExercise {
    int totale = 1;         // the whole, 1..20: the red bar
    int primaParte = 0;     // 0..totale-1: the yellow bar
    int secondaParte = 1;   // totale - primaParte: the green bar
    BarKind kind = BarKind::FindWhole;
    int risultato = 1;        // the index of the right number button
    std::string n1, n2, n3;   // the captions of the three bars
    std::string solvedLine;   // "12 - 5 = 7"
};

constexpr int kLargestWhole = 20;

BarExercise barExercise(int totale, int primaParte, BarKind kind);

// The operation of the bars as the voice reads it: "cinque più sette"; solved with its result.
std::string spokenBars(const BarExercise& exercise, bool solved,
                       const numbers::SpokenPhrases& phrases = numbers::italianPhrases());

// Draws the whole, then the first part, then the kind. With a choice of range or facts, the whole
// and its parts come from one draw among the splits of a whole up to the limite that the facts
// admit (a split crosses the ten as the addition of its parts does, whichever bar is asked), or
// among all of them when the facts admit none; the kind is drawn after, as always.
BarExercise drawBarExercise(Random& random, BarKindDraw kinds, const Percorso& percorso = {});

}   // namespace zelmora::models
