// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line printed at the foot of every page of a worksheet. Plain C++ (no Qt).
#include "worksheets/generators/SheetWords.h"

#include <string>
#include <string_view>

namespace zelmora::worksheets {

// "16 dicembre 2026", in the words given ("16. Dezember 2026").
std::string sheetDate(const SheetWords& words, int day, int month, int year);
// "16 dicembre 2026".
std::string italianDate(int day, int month, int year);

// "16 dicembre 2026   codice 7KQ2M9XA   pagina 2 di 3": the page only when there are several, the
// code only when there is one; a correction's foot starts with "CORREZIONE   ".
std::string sheetFooter(const SheetWords& words, std::string_view date, std::string_view code, int page, int pages,
                        bool correction = false);
std::string sheetFooter(std::string_view date, std::string_view code, int page, int pages);

}   // namespace zelmora::worksheets
