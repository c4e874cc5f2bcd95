// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/Language.h"

namespace zelmora::numbers {
namespace {

// Ties each language to its code and its own name in one table searched from either side. A
// language without a row falls back to the first, Italian, while a code must match exactly: "de"
// gives German, "DE" gives nothing.
struct LanguageRow {
    Language language;
    std::string_view code;
    std::string_view name;
};

constexpr LanguageRow kRows[] = {
    {Language::Italian, "it", "italiano"},
    {Language::German, "de", "Deutsch"},
    {Language::French, "fr", "fran\u00e7ais"},
    {Language::Slovene, "sl", "sloven\u0161\u010dina"},
};

const LanguageRow& rowOf(Language language)
{
    for (const LanguageRow& row : kRows)
        if (row.language == language) return row;
    return kRows[0];
}

}   // namespace

std::string_view languageCode(Language language)
{
    return rowOf(language).code;
}

std::string_view languageName(Language language)
{
    return rowOf(language).name;
}

std::optional<Language> languageOfCode(std::string_view code)
{
    for (const LanguageRow& row : kRows)
        if (row.code == code) return row.language;
    return std::nullopt;
}

}   // namespace zelmora::numbers
