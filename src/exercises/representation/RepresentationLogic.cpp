// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/representation/RepresentationLogic.h"

#include "numbers/NumberText.h"
#include "numbers/NumberWords.h"
#include "numbers/TensUnits.h"
#include "random/Random.h"

namespace zelmora::representation {

int drawNumero(Random& random, NumberRange range, int limite)
{
    const NumberRange within = withinLimite(range, limite);
    return draw(random, within.count, within.first);
}

std::string writtenAs(WrittenForm form, int numero)
{
    switch (form) {
    case WrittenForm::Words: return numbers::NumeroInLettere(numero);
    case WrittenForm::Digits: return numbers::Str(numero);
    case WrittenForm::TensUnits: return numbers::tensUnitsText(numero);
    }
    return {};
}

WrittenExercise writtenExercise(int numero, WrittenForm shown, WrittenForm asked)
{
    WrittenExercise exercise;
    exercise.question = writtenAs(shown, numero);
    // An answer is read as the plain digits or the words, never with a sign position.
    exercise.answer = asked == WrittenForm::Words ? numbers::NumeroInLettere(numero) : numbers::P(numero);
    // The blanks around the question only align it; between question and answer they would gape.
    exercise.solution = numbers::trimBlanks(exercise.question) + " = " + exercise.answer;
    return exercise;
}

}   // namespace zelmora::representation
