#include "exercises/representation/RepresentationLogic.h"

#include "numbers/NumberText.h"
#include "numbers/NumberWords.h"
#include "ui/random/Random.h"

namespace zelmora::representation {

int drawNumero(Random& random, NumberRange range)
{
    return draw(random, range.count, range.first);
}

TensAndUnits splitTensUnits(int numero)
{
    TensAndUnits picture;
    int left = numero;
    while (left > 9) {
        ++picture.tens;
        left -= 10;
    }
    picture.units = left;
    return picture;
}

int valueOf(TensAndUnits picture)
{
    return 10 * picture.tens + picture.units;
}

namespace {

// " 1 da    7 u": the tens part only when there are tens, the units part only when there are units.
std::string tensUnitsText(int numero)
{
    const int tens = numero / 10;
    const int units = numero - 10 * tens;
    std::string text;
    if (tens > 0) text += numbers::Str(tens) + " da   ";
    if (units > 0) text += numbers::Str(units) + " u";
    return text;
}

} // namespace

std::string writtenAs(WrittenForm form, int numero)
{
    switch (form) {
    case WrittenForm::Words: return numbers::NumeroInLettere(numero);
    case WrittenForm::Digits: return numbers::Str(numero);
    case WrittenForm::TensUnits: return tensUnitsText(numero);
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

} // namespace zelmora::representation
