// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fact a question asks, as one short key: the same fact gives the same key on every screen
// that asks it, whichever number is left blank ("8 + 5 = ?", "8 + ? = 13" and the bars of 8 and 5
// are all "8+5"), and two different facts never share one. The class diary counts answers and
// brings missed facts back by this key, so a key once written must keep its meaning. Plain C++.
#include "numbers/SpokenRepresentation.h"

#include <string>
#include <vector>

namespace zelmora::fact {

// a + b, in the order the addends stand.
std::string addition(int a, int b);
// minuend − subtrahend.
std::string subtraction(int minuend, int subtrahend);
// Which sign goes between a (left) and b (right).
std::string comparison(int a, int b);
// The number after n, the number before n, the number between n − 1 and n + 1 (n is the answer of
// the last one only).
std::string successor(int n);
std::string predecessor(int n);
std::string between(int below, int above);

// A number shown in one way and asked in another.
std::string representation(numbers::NumberForm shown, numbers::NumberForm asked, int n);

// Numbers to put in order, smallest first or largest first; the key holds them in that order.
std::string ordering(std::vector<int> numbers, bool ascending);
// The number of a tick of the number line.
std::string numberLine(int n);

// Reads an addition or subtraction key back: "8+5" gives {8, '+', 5}. Nothing for other keys.
struct Arithmetic {
    int left = 0;
    char sign = '+';
    int right = 0;
};
bool readArithmetic(const std::string& key, Arithmetic& out);

}   // namespace zelmora::fact
