// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/generators/SheetWords.h"

namespace zelmora::worksheets {

const SheetWords& italianSheetWords()
{
    static const SheetWords words{
        .componi = "COMPONI IL %1",
        .addizioni = "ESEGUI LE ADDIZIONI",
        .sottrazioni = "ESEGUI LE SOTTRAZIONI",
        .inCifre = "SCRIVI I NUMERI IN CIFRE",
        .simboli = "INSERISCI I SIMBOLI   >  <  =",
        .successivo = "INSERISCI IL NUMERO SUCCESSIVO",
        .inMezzo = "INSERISCI IL NUMERO IN MEZZO",
        .precedente = "INSERISCI IL NUMERO PRECEDENTE",
        .ordinaCrescente = "Ordina i numeri dal minore al maggiore",
        .ordinaDecrescente = "Ordina i numeri dal maggiore al minore",
        .correzione = "CORREZIONE",
        .codice = "codice %1",
        .pagina = "pagina %1 di %2",
        .data = "%1 %2 %3",
        .primoDelMese = "1\u00ba",
        .mesi = {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre",
                 "ottobre", "novembre", "dicembre"},
    };
    return words;
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t n = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && n < arguments.size()) {
            text += *(arguments.begin() + n);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}   // namespace zelmora::worksheets
