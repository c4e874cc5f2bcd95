// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/generators/SheetWords.h"

namespace zelmora::worksheets {

// Hands out the Italian words of the sheets as one table, built on the first call and shared by
// every later one. Callers get a const reference to that single object, with the %1, %2 and %3
// marks still to be filled.
const SheetWords& italianSheetWords()
{
    // Designated initialisers must keep the order in which SheetWords declares its fields.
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

}   // namespace zelmora::worksheets
