// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the voice puts around the numbers of a question, as one table per language that the
// spoken questions take. The Italian table is written here; the program's side translates it,
// phrase by phrase, through its catalogues (each phrase is marked for them with ZELMORA_SPOKEN), so
// every language is the Italian table's translation. Each phrase is a template: %1, %2, %3 stand
// for numbers already in words. No Qt.
#include "numbers/NumberLanguage.h"
#include "numbers/Phrase.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Marks an Italian phrase for the translation catalogues (the tools read it as Qt's
// QT_TRANSLATE_NOOP) and leaves it as it is.
#define ZELMORA_SPOKEN(context, text) text

namespace zelmora::numbers {

struct SpokenPhrases {
    // The numbers' words: number words, tens and units, "and" in a list.
    const NumberLanguage* numbers = &italianNumbers();

    // Additions, subtractions, number bars.
    std::string plus, minus, unknownTerm, asksResult, givesResult;
    // Compose 20 (or 10).
    std::string composeAsk, composeSolved, composeSolvedOne;
    // Comparing.
    std::string compareAsk, greater, less, equal;
    // Neighbours.
    std::string betweenAsk, betweenSolved, afterAsk, afterSolved, beforeAsk, beforeSolved;
    // Ordering.
    std::string smallToBig, bigToSmall, orderAsk, orderSolved;
    // The graduated line.
    std::string lineAsk, lineSolved;
    // Numbers written, drawn or on the abacus.
    std::string writeInWords, writeInDigits, writeTensUnits, buildTheNumber, onTheAbacus, withRodsAndUnits,
        inTheDrawing, pictureAsk, buildAsk, textAsk, solvedNumber, inDigits;
    // After an answer.
    std::string right, wrong;
};

// Every phrase of the table, for translating them one by one.
inline constexpr std::string SpokenPhrases::*kEveryPhrase[] = {
    &SpokenPhrases::plus,           &SpokenPhrases::minus,
    &SpokenPhrases::unknownTerm,    &SpokenPhrases::asksResult,
    &SpokenPhrases::givesResult,    &SpokenPhrases::composeAsk,
    &SpokenPhrases::composeSolved,  &SpokenPhrases::composeSolvedOne,
    &SpokenPhrases::compareAsk,     &SpokenPhrases::greater,
    &SpokenPhrases::less,           &SpokenPhrases::equal,
    &SpokenPhrases::betweenAsk,     &SpokenPhrases::betweenSolved,
    &SpokenPhrases::afterAsk,       &SpokenPhrases::afterSolved,
    &SpokenPhrases::beforeAsk,      &SpokenPhrases::beforeSolved,
    &SpokenPhrases::smallToBig,     &SpokenPhrases::bigToSmall,
    &SpokenPhrases::orderAsk,       &SpokenPhrases::orderSolved,
    &SpokenPhrases::lineAsk,        &SpokenPhrases::lineSolved,
    &SpokenPhrases::writeInWords,   &SpokenPhrases::writeInDigits,
    &SpokenPhrases::writeTensUnits, &SpokenPhrases::buildTheNumber,
    &SpokenPhrases::onTheAbacus,    &SpokenPhrases::withRodsAndUnits,
    &SpokenPhrases::inTheDrawing,   &SpokenPhrases::pictureAsk,
    &SpokenPhrases::buildAsk,       &SpokenPhrases::textAsk,
    &SpokenPhrases::solvedNumber,   &SpokenPhrases::inDigits,
    &SpokenPhrases::right,          &SpokenPhrases::wrong,
};

// The context of the phrases in the catalogues.
inline constexpr const char* kSpokenContext = "Voce";

const SpokenPhrases& italianPhrases();

// n in words as the phrases' language reads it.
std::string spokenNumber(int n, const SpokenPhrases& phrases);
// n where a phrase names "the number": Italian adds the article ("il dodici", "l'otto") or joins
// it to "di" ("del dodici"); the other languages' phrases carry what they need around the plain word.
std::string spokenTheNumber(int n, const SpokenPhrases& phrases);
std::string spokenOfTheNumber(int n, const SpokenPhrases& phrases);
// The digits one by one: 17 is "uno, sette".
std::string spokenDigits(int n, const SpokenPhrases& phrases);
// The numbers in the given order, "tre, dodici e sette", with the language's "and".
std::string spokenList(const std::vector<int>& numbers, const SpokenPhrases& phrases);

}   // namespace zelmora::numbers
