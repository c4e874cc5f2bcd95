// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of numbers as they are read aloud, and the pieces every spoken question is made of.
// Lower case, for a voice rather than for the eye. No Qt.
#include <string>
#include <string_view>
#include <vector>

namespace zelmora::numbers {

// "diciassette", "zero".
std::string spokenNumber(int n);
// With its article, as in "viene dopo il dodici": "il dodici", "l'otto", "l'undici", "lo zero".
std::string withArticle(int n);
// "di" joined to the article, as in "viene prima del dodici": "del dodici", "dell'otto", "dello zero".
std::string ofTheNumber(int n);
// How many tens and units make n. Only the parts there are, agreeing in number:
// "una decina e sette unità", "due decine", "un'unità", "sette unità"; 0 is "zero unità".
std::string spokenTensUnits(int n);
// The digits one by one: 17 is "uno, sette", 8 is "otto".
std::string spokenDigits(int n);
// The numbers in the given order, "tre, dodici e sette".
std::string spokenList(const std::vector<int>& numbers);

}   // namespace zelmora::numbers
