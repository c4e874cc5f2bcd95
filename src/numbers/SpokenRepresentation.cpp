// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/SpokenRepresentation.h"

namespace zelmora::numbers {

namespace {

bool isPicture(NumberForm form)
{
    return form == NumberForm::Drawing || form == NumberForm::Abacus;
}

// What the pupil is asked to do, before the number.
const std::string& task(NumberForm asked, const SpokenPhrases& phrases)
{
    switch (asked) {
    case NumberForm::Words: return phrases.writeInWords;
    case NumberForm::Digits: return phrases.writeInDigits;
    case NumberForm::TensUnits: return phrases.writeTensUnits;
    case NumberForm::Drawing:
    case NumberForm::Abacus: break;
    }
    return phrases.buildTheNumber;
}

// Where the number is built.
const std::string& builtWith(NumberForm form, const SpokenPhrases& phrases)
{
    return form == NumberForm::Abacus ? phrases.onTheAbacus : phrases.withRodsAndUnits;
}

const std::string& picture(NumberForm form, const SpokenPhrases& phrases)
{
    return form == NumberForm::Abacus ? phrases.onTheAbacus : phrases.inTheDrawing;
}

std::string tensUnits(int numero, const SpokenPhrases& phrases)
{
    return spokenTensUnits(numero, *phrases.numbers);
}

// The asked form of the answer as a voice can say it.
std::string answer(int numero, NumberForm asked, const SpokenPhrases& phrases)
{
    switch (asked) {
    case NumberForm::Digits: return fillPhrase(phrases.inDigits, {spokenDigits(numero, phrases)});
    case NumberForm::TensUnits:
    case NumberForm::Drawing:
    case NumberForm::Abacus: return tensUnits(numero, phrases);
    case NumberForm::Words: break;
    }
    return spokenNumber(numero, phrases);
}

}   // namespace

std::string spokenNumberExercise(int numero, NumberForm shown, NumberForm asked, bool solved,
                                 const SpokenPhrases& phrases)
{
    if (solved) {
        // The written answer in words would only repeat the number: its tens and units say more.
        const NumberForm said = asked == NumberForm::Words ? NumberForm::TensUnits : asked;
        return fillPhrase(phrases.solvedNumber, {spokenNumber(numero, phrases), answer(numero, said, phrases)});
    }
    if (isPicture(shown)) return fillPhrase(phrases.pictureAsk, {task(asked, phrases), picture(shown, phrases)});
    const std::string number =
        shown == NumberForm::TensUnits ? tensUnits(numero, phrases) : spokenNumber(numero, phrases);
    if (isPicture(asked)) return fillPhrase(phrases.buildAsk, {number, builtWith(asked, phrases)});
    return fillPhrase(phrases.textAsk, {task(asked, phrases), number});
}

}   // namespace zelmora::numbers
