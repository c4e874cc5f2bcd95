// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/generators/SheetFooter.h"

#include <array>

namespace zelmora::worksheets {

namespace {

constexpr std::array<std::string_view, 12> kMesi{"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                                 "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
constexpr std::string_view kGap = "   ";

}   // namespace

std::string italianDate(int day, int month, int year)
{
    const std::string_view mese = month >= 1 && month <= 12 ? kMesi[static_cast<std::size_t>(month - 1)] : "";
    // The first of the month is written "1º" in Italian.
    return (day == 1 ? std::string("1\u00ba") : std::to_string(day)) + " " + std::string(mese) + " "
           + std::to_string(year);
}

std::string sheetFooter(std::string_view date, std::string_view code, int page, int pages)
{
    std::string footer(date);
    if (!code.empty()) footer += std::string(kGap) + "codice " + std::string(code);
    if (pages > 1) footer += std::string(kGap) + "pagina " + std::to_string(page) + " di " + std::to_string(pages);
    return footer;
}

}   // namespace zelmora::worksheets
