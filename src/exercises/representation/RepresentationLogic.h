// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercises of the number-representation screens as plain functions: which numbers are drawn,
// and the question, answer and solved text of the screens that write a number in one form and ask
// for it in another. No widgets.
#include "numbers/NumberLanguage.h"

#include <string>

namespace zelmora {
class Random;
}   // namespace zelmora

namespace zelmora::representation {

// A draw Int(r * count) + first.
struct NumberRange {
    int count;
    int first;
};
// Building the drawing from the words draws 0..19 (20 is never asked there); building the abacus
// draws 0..20; every screen that shows a number asks 1..20.
inline constexpr NumberRange kBuildDrawingRange{20, 0};
inline constexpr NumberRange kBuildAbacusRange{21, 0};
inline constexpr NumberRange kShownNumberRange{20, 1};

// The range cut at the class's limite: the same range when the class counts to 20, otherwise the
// numbers from `first` to the limite (1 to 10; 0 to 10 on the screens that build).
constexpr NumberRange withinLimite(NumberRange range, int limite)
{
    const int upToLimite = limite - range.first + 1;
    return {range.count < upToLimite ? range.count : upToLimite, range.first};
}

int drawNumero(Random& random, NumberRange range, int limite = 20);

// The ways a number is written on these screens.
enum class WrittenForm {
    Words,       // DICIASSETTE
    Digits,      // " 17", the signed form
    TensUnits,   // " 1 da    7 u"
};
// In the language of the table (Italian unless told): Words and TensUnits are its words and marks.
std::string writtenAs(WrittenForm form, int numero,
                      const numbers::NumberLanguage& language = numbers::italianNumbers());

// A number shown in one form and asked in another.
struct WrittenExercise {
    std::string question;   // what EtichettaNumero shows
    std::string answer;     // the expected answer in the asked form
    std::string solution;   // the question together with its answer: "DICIASSETTE = 17", "17 = DICIASSETTE"
};
WrittenExercise writtenExercise(int numero, WrittenForm shown, WrittenForm asked,
                                const numbers::NumberLanguage& language = numbers::italianNumbers());

}   // namespace zelmora::representation
