// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How an exercise screen judges the answer typed into its box: the four checks of the protocol.
// Plain C++ (no Qt).
#include "numbers/NumberLanguage.h"

#include <string_view>

namespace zelmora {

enum class AnswerCheck {
    Buttons,       // answered by clicking; the screen judges in its buttons' handlers
    Standard,      // digits of the text, all else dropped
    NumberValue,   // the number at the start of the trimmed text, read leniently
    RawValue,      // like NumberValue, and Enter on an empty box is checked too
    Words,         // the number's words (numbers::wordsAnswerIsRight): Italian, its capitals exactly
};

// Whether `typed` (UTF-8, as the box holds it) is the right answer: `expected` is the number asked
// for in digits, `numero` the number whose words, in the language of the table, the Words check wants.
// Buttons: never.
bool typedAnswerIsRight(AnswerCheck check, std::string_view typed, double expected, long long numero,
                        const numbers::NumberLanguage& language = numbers::italianNumbers());

}   // namespace zelmora
