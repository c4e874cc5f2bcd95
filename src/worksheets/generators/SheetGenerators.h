// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text worksheets of formStampa: one generator per sheet kind, each writing the sheet the pupil
// fills in and the same sheet solved. Plain C++ (no Qt); texts are UTF-8 with CR LF line ends.
#include "numbers/Language.h"
#include "numbers/Percorso.h"
#include "random/Random.h"
#include "worksheets/generators/SheetWords.h"

#include <span>
#include <string>

namespace zelmora::worksheets {

// What a generator reads from the window and from the shared state.
struct SheetParams {
    int righe = 5;                    // rows of items
    int colonne = 2;                  // items per row, for the kinds that use it
    int quantiNumeri = 7;             // kind 14: numbers in a row
    bool ordineCrescente = true;      // kind 14: order of the correction
    bool descendingChecked = false;   // kind 14: check mark of MenuGiu, chooses the heading
    // The class's range and, on the addition and subtraction sheets, its facts.
    Percorso percorso = {};
    // The language of the numbers in words and of the tens-and-units marks (kinds 7 and 8).
    numbers::Language lingua = numbers::Language::Italian;
    // The headings' words; never null.
    const SheetWords* words = &italianSheetWords();
};

// The part of the class's choice a sheet depends on: the facts only matter to the addition and
// subtraction sheets (kinds 5, 6, 26, 28), the range to every sheet. Two choices that make the same
// sheet give the same recipe, and so the same code.
Percorso percorsoOfSheet(int picture, int tipoScheda, Percorso percorso);

// What a generator does to the "Colonne" frame of the window.
enum class ColumnsFrame { Unchanged, Show, Hide };

struct Sheet {
    std::string testo;        // the sheet (txtCD)
    std::string correzione;   // the correction (TextCor)
    ColumnsFrame frameColonne = ColumnsFrame::Unchanged;
};

// Arithmetic sheets.
Sheet FaiScheda2(Random& random, const SheetParams& params);    // complete the sum to 20
Sheet FaiScheda5(Random& random, const SheetParams& params);    // find the sum
Sheet FaiScheda6(Random& random, const SheetParams& params);    // find an addend or the sum
Sheet FaiScheda26(Random& random, const SheetParams& params);   // find the difference
Sheet FaiScheda28(Random& random, const SheetParams& params);   // find any number of a subtraction

// Number sheets.
Sheet FaiScheda7(Random& random, const SheetParams& params);    // number words to digits
Sheet FaiScheda8(Random& random, const SheetParams& params);    // tens and units to digits
Sheet FaiScheda9(Random& random, const SheetParams& params);    // the signs > < =
Sheet FaiScheda14(Random& random, const SheetParams& params);   // ordering
Sheet faiScheda17(Random& random, const SheetParams& params);   // next number
Sheet faiScheda18(Random& random, const SheetParams& params);   // number in the middle
Sheet FaiScheda23(Random& random, const SheetParams& params);   // previous number

// The kinds that have a generator, in increasing order.
std::span<const int> sheetKinds();

// The sheet of kind `tipoScheda`; a kind without a generator gives empty texts and leaves the
// frame unchanged.
Sheet generateSheet(int tipoScheda, Random& random, const SheetParams& params);

}   // namespace zelmora::worksheets
