// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/generators/SheetFooter.h"

#include "numbers/Phrase.h"

namespace zelmora::worksheets {

namespace {

constexpr std::string_view kGap = "   ";

}   // namespace

std::string sheetDate(const SheetWords& words, int day, int month, int year)
{
    // A month outside 1 to 12 leaves the name empty; unchecked, month 0 would index far outside
    // the table.
    const std::string_view mese =
        month >= 1 && month <= 12 ? std::string_view(words.mesi[static_cast<std::size_t>(month - 1)]) : "";
    // Day 1 takes its own wording from the words; any other value is written in digits, with no
    // range check.
    const std::string giorno = day == 1 ? words.primoDelMese : std::to_string(day);
    return numbers::fillPhrase(words.data, {giorno, mese, std::to_string(year)});
}

std::string italianDate(int day, int month, int year)
{
    return sheetDate(italianSheetWords(), day, month, year);
}

std::string sheetFooter(const SheetWords& words, std::string_view date, std::string_view code, int page, int pages,
                        bool correction)
{
    std::string footer = correction ? words.correzione + std::string(kGap) : std::string();
    footer += date;
    // Each optional part brings its own gap, so leaving one out leaves no stray blanks. The
    // explicit string is there because a string and a string_view may have no + between them.
    if (!code.empty()) footer += std::string(kGap) + numbers::fillPhrase(words.codice, {code});
    if (pages > 1)
        footer += std::string(kGap) + numbers::fillPhrase(words.pagina, {std::to_string(page), std::to_string(pages)});
    return footer;
}

std::string sheetFooter(std::string_view date, std::string_view code, int page, int pages)
{
    // Leaves `correction` at its default, so this form never writes the correction's prefix.
    return sheetFooter(italianSheetWords(), date, code, page, pages);
}

}   // namespace zelmora::worksheets
