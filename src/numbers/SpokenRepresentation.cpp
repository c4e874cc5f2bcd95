// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/SpokenRepresentation.h"

#include "numbers/SpokenNumbers.h"

namespace zelmora::numbers {

namespace {

bool isPicture(NumberForm form)
{
    return form == NumberForm::Drawing || form == NumberForm::Abacus;
}

// What the pupil is asked to do, before the number.
std::string task(NumberForm shown, NumberForm asked)
{
    switch (asked) {
    case NumberForm::Words: return "scrivi in lettere";
    case NumberForm::Digits: return "scrivi in cifre";
    case NumberForm::TensUnits: return "scrivi le decine e le unit\u00e0";
    case NumberForm::Drawing:
    case NumberForm::Abacus: break;
    }
    (void)shown;
    return "forma il numero";
}

// Where the number is built.
std::string builtWith(NumberForm form)
{
    return form == NumberForm::Abacus ? "sull'abaco" : "con i lunghi e le unit\u00e0";
}

std::string picture(NumberForm form)
{
    return form == NumberForm::Abacus ? "sull'abaco" : "nel disegno";
}

// The asked form of the answer as a voice can say it.
std::string answer(int numero, NumberForm asked)
{
    switch (asked) {
    case NumberForm::Digits: return "in cifre " + spokenDigits(numero);
    case NumberForm::TensUnits:
    case NumberForm::Drawing:
    case NumberForm::Abacus: return spokenTensUnits(numero);
    case NumberForm::Words: break;
    }
    return spokenNumber(numero);
}

}   // namespace

std::string spokenNumberExercise(int numero, NumberForm shown, NumberForm asked, bool solved)
{
    if (solved) {
        // The written answer in words would only repeat the number: its tens and units say more.
        const NumberForm said = asked == NumberForm::Words ? NumberForm::TensUnits : asked;
        return spokenNumber(numero) + ": " + answer(numero, said);
    }
    if (isPicture(shown)) return task(shown, asked) + " il numero che vedi " + picture(shown);
    const std::string number = shown == NumberForm::TensUnits ? spokenTensUnits(numero) : spokenNumber(numero);
    if (isPicture(asked)) return task(shown, asked) + " " + number + " " + builtWith(asked);
    return task(shown, asked) + ": " + number;
}

}   // namespace zelmora::numbers
