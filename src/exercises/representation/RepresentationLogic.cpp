// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/representation/RepresentationLogic.h"

#include "numbers/NumberText.h"
#include "random/Random.h"

namespace zelmora::representation {

int drawNumero(Random& random, NumberRange range, int limite)
{
    const NumberRange within = withinLimite(range, limite);
    return draw(random, within.count, within.first);
}

std::string writtenAs(WrittenForm form, int numero, const numbers::NumberLanguage& language)
{
    switch (form) {
    case WrittenForm::Words: return numbers::numberInWords(numero, language);
    case WrittenForm::Digits: return numbers::Str(numero);
    case WrittenForm::TensUnits: return numbers::tensUnitsMarks(numero, language);
    }
    return {};
}

WrittenExercise writtenExercise(int numero, WrittenForm shown, WrittenForm asked,
                                const numbers::NumberLanguage& language)
{
    WrittenExercise exercise;
    exercise.question = writtenAs(shown, numero, language);
    // An answer is read as the plain digits or the words, never with a sign position.
    exercise.answer = asked == WrittenForm::Words ? numbers::numberInWords(numero, language) : numbers::P(numero);
    // The blanks around the question only align it; between question and answer they would gape.
    exercise.solution = numbers::trimBlanks(exercise.question) + " = " + exercise.answer;
    return exercise;
}

}   // namespace zelmora::representation
