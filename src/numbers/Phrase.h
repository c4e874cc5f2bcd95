// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts with numbered blanks, as the translations write them: "pagina %1 di %2". No Qt.
#include <initializer_list>
#include <string>
#include <string_view>

namespace zelmora::numbers {

// `pattern` with %1 to %9 replaced by the words given, in one pass; a blank with no word stays.
std::string fillPhrase(std::string_view pattern, std::initializer_list<std::string_view> words);

}   // namespace zelmora::numbers
