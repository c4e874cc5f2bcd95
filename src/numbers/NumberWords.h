// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Italian number words in capitals, and the capital-letter filter for typed words. No Qt.
#include <string>

namespace zelmora::numbers {

// The whole number n in Italian words, capitals, one word without blanks ("DICIASSETTE").
// Numbers below 1 give "ZERO". Throws std::out_of_range for n >= 10^12.
std::string NumeroInLettere(long long n);

// A typed character code: 'a'..'z' come back as capitals, every other code unchanged.
int MaiuscoloTasto(int keyAscii);

}   // namespace zelmora::numbers
