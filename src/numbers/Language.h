// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages the program speaks: Italian, the source of every text, and the other languages of
// Italy's schools. No Qt.
#include <array>
#include <optional>
#include <string_view>

namespace zelmora::numbers {

enum class Language { Italian, German, French, Slovene };

inline constexpr std::array<Language, 4> kLanguages = {Language::Italian, Language::German, Language::French,
                                                       Language::Slovene};

// The language's code, as the settings and the command line write it: "it", "de", "fr", "sl".
std::string_view languageCode(Language language);
// The language's own name for itself: "italiano", "Deutsch", "français", "slovenščina".
std::string_view languageName(Language language);
// The language of a code; nothing for a code that names none of them.
std::optional<Language> languageOfCode(std::string_view code);

}   // namespace zelmora::numbers
