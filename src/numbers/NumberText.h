// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Written forms of numbers and the readers of typed answers. No Qt.
#include <string>
#include <string_view>

namespace zelmora::numbers {

// The signed form: one leading blank before a number that is not negative (" 7", "-3").
std::string Str(long long x);
// The plain form: the digits alone ("7", "-3").
std::string P(long long x);

// The digit filter of the standard check: the value of every digit of the text, in order,
// all other characters dropped; no digits give 0. Very long runs give +infinity.
double digitFilterValue(std::string_view text);

// Lenient text-to-number reading: blanks skipped anywhere, optional sign, digits with at most one
// decimal point, optional exponent; stops at the first character that cannot continue the number;
// a text that starts with no number gives 0. Out-of-range values give +-infinity.
double lenientNumber(std::string_view text);

// Leading and trailing blanks removed.
std::string trimBlanks(std::string_view text);

}   // namespace zelmora::numbers
