// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Breaking a worksheet text into printed lines. Plain C++ (no Qt).
#include <string>
#include <string_view>

namespace zelmora::worksheets {

// `text` broken at blanks into lines of at most `width` characters (plus the blank that ended a
// line), for printing. Only blanks and CR are looked at: LF and all other characters are ordinary.
// The result always ends with CR LF. Runs as long as the text: each character is looked at a
// bounded number of times.
std::string SpezzaRighe(std::string_view text, int width);

}   // namespace zelmora::worksheets
