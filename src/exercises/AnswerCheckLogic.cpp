// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/AnswerCheckLogic.h"

#include "numbers/NumberText.h"

namespace zelmora {

// Reads the typed text as the chosen check demands and accepts a number only when it equals
// `expected` exactly; the Words check ignores `expected` and uses `numero` and `language` instead.
bool typedAnswerIsRight(AnswerCheck check, std::string_view typed, double expected, long long numero,
                        const numbers::NumberLanguage& language)
{
    switch (check) {
    case AnswerCheck::Standard: return numbers::digitFilterValue(typed) == expected;
    case AnswerCheck::NumberValue: return numbers::lenientNumber(numbers::trimBlanks(typed)) == expected;
    case AnswerCheck::RawValue: return numbers::lenientNumber(typed) == expected;
    case AnswerCheck::Words: return numbers::wordsAnswerIsRight(typed, numero, language);
    case AnswerCheck::Buttons: return false;
    }
    // Reached only by a value outside the enumerators, which counts as a wrong answer.
    return false;
}

}   // namespace zelmora
