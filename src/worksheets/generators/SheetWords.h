// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every word a text worksheet, its correction and the foot of their pages print, as one table the
// generators are handed: the Italian one here, the others built from the program's catalogues.
// Plain C++ (no Qt).
#include <array>
#include <string>
#include <string_view>

namespace zelmora::worksheets {

struct SheetWords {
    // The headings, without the blanks that set them in from the margin.
    std::string componi;             // kind 2: "%1" is the sum, 20 or 10
    std::string addizioni;           // kinds 5 and 6
    std::string sottrazioni;         // kinds 26 and 28
    std::string inCifre;             // kinds 7 and 8
    std::string simboli;             // kind 9
    std::string successivo;          // kind 17
    std::string inMezzo;             // kind 18
    std::string precedente;          // kind 23
    std::string ordinaCrescente;     // kind 14
    std::string ordinaDecrescente;   // kind 14, MenuGiu checked
    // Beside the heading of a correction and at the foot of its pages.
    std::string correzione;
    // The foot: "%1" is the code; "%1" the page and "%2" how many there are.
    std::string codice;
    std::string pagina;
    // The date: "%1" the day, "%2" the month's name, "%3" the year; the first of the month is
    // written `primoDelMese` in place of its number.
    std::string data;
    std::string primoDelMese;
    std::array<std::string, 12> mesi;
};

// The words as the sheets have always printed them.
const SheetWords& italianSheetWords();

}   // namespace zelmora::worksheets
