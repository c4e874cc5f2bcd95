// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spoken questions of comparing, neighbours, ordering and the graduated line. No Qt.
#include "numbers/SpokenPhrases.h"

#include <string>
#include <vector>

namespace zelmora::numbers {

// "sette è maggiore, minore o uguale a dodici?"; solved: "sette è minore di dodici".
std::string spokenComparison(int left, int right, bool solved, const SpokenPhrases& phrases = italianPhrases());

enum class Neighbour { Between, After, Before };
// `numero` is the number asked: "qual è il numero che viene dopo il dodici?" asks for 13.
// Solved: "dopo il dodici viene il tredici".
std::string spokenNeighbour(Neighbour kind, int numero, bool solved, const SpokenPhrases& phrases = italianPhrases());

// "metti in ordine i numeri dal più piccolo al più grande: tre, dodici e sette"; solved, the
// numbers in that order.
std::string spokenOrdering(std::vector<int> numbers, bool ascending, bool solved,
                           const SpokenPhrases& phrases = italianPhrases());

// "quale numero va sulla tacca rossa?"; solved: "sulla tacca rossa va il dodici".
std::string spokenNumberLine(int numero, bool solved, const SpokenPhrases& phrases = italianPhrases());

}   // namespace zelmora::numbers
