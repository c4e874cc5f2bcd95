// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of numbers in each language of the program, as a table the callers pass in: the words
// from 0 to 20, tens and units, the readers of numbers typed in words, the letters a keyboard on
// screen needs. Italian is the program's source language: with its table every text is the one the
// Italian functions (NumberWords.h, TensUnits.h, SpokenNumbers.h) write. No Qt.
#include "numbers/Language.h"

#include <array>
#include <string>
#include <string_view>

namespace zelmora::numbers {

// A noun after a number, in the forms the language gives it by count. Italian, German and French
// have one form for one and another for more (French also says "0 unité"); Slovene has a dual, a
// form for three and four, and one for five and more, and for none.
struct CountedNoun {
    std::string_view one;
    std::string_view two;
    std::string_view few;
    std::string_view many;
};

struct NumberLanguage {
    Language language;
    // 0 to 20 in words, lower case, as they are read aloud and as a pupil writes them.
    std::array<std::string_view, 21> words;
    // The short marks of a sheet's tens-and-units item: " 1 da    7 u".
    std::string_view tensMark;
    std::string_view unitsMark;
    CountedNoun tens;
    CountedNoun units;
    // The count before "ten" or "unit" where it is not the number's word: Italian "una" decina,
    // German "ein" Zehner, French "une" dizaine, Slovene "dve" desetici (index = count, 0..4; empty
    // where the word is the number's own).
    std::array<std::string_view, 5> countBeforeNoun;
    // Between the tens and the units: " e ", " und ", " et ", " in ".
    std::string_view andWord;
    // The letters beyond A to Z that the language writes its numbers and answers with, as capitals:
    // the keys a whiteboard's keyboard adds.
    std::array<std::string_view, 4> extraLetters;
};

const NumberLanguage& numberLanguage(Language language);
inline const NumberLanguage& italianNumbers()
{
    return numberLanguage(Language::Italian);
}

// n in words, in capitals, as the screens show it: Italian "DICIASSETTE" (any n NumeroInLettere
// writes), German "SIEBZEHN", French "DIX-SEPT", Slovene "SEDEMNAJST". Past 20 the other languages
// write the digits.
std::string numberInWords(long long n, const NumberLanguage& language);
// The same in lower case, as a voice reads it: "diciassette", "zwölf", "štiri".
std::string spokenWord(int n, const NumberLanguage& language);

// A sheet's tens-and-units item: Italian " 1 da    7 u", German " 1 Z     7 E"; only the parts there
// are.
std::string tensUnitsMarks(int n, const NumberLanguage& language);
// How many tens and units make n, in digits, both parts always: "1 decina e 4 unità",
// "1 Zehner und 4 Einer", "1 dizaine et 4 unités", "1 desetica in 4 enice", "2 desetici in 0 enic".
std::string tensUnitsInDigits(int n, const NumberLanguage& language);
// The same in words, only the parts there are, as a voice says it: "una decina e sette unità",
// "ein Zehner und sieben Einer", "une dizaine et sept unités", "ena desetica in sedem enic".
std::string spokenTensUnits(int n, const NumberLanguage& language);

// Whether `typed` (UTF-8, as the answer box holds it) writes n in words. Italian: the capitals of
// NumeroInLettere, blanks around them allowed, as always. The other languages take small or capital
// letters and blanks around and between the words, and each its usual spellings: German "zwölf" or
// "zwoelf" (ä ae, ö oe, ü ue, ß ss), French "dix-sept" or "dix sept", Slovene "štiri" or "stiri"
// (č c, š s, ž z). Nothing else.
bool wordsAnswerIsRight(std::string_view typed, long long n, const NumberLanguage& language);

// UTF-8 text in capitals: a..z and the small letters of Latin-1 and Latin Extended-A that have a
// capital (ä Ä, é É, č Č); ß and every other character unchanged.
std::string upperCase(std::string_view text);

}   // namespace zelmora::numbers
