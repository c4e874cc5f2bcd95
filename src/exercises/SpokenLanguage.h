// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voice's phrases in the program's language: the Italian table translated phrase by phrase
// through the installed catalogues, with the language's number words.
#include "numbers/SpokenPhrases.h"

namespace zelmora {

numbers::SpokenPhrases spokenPhrases(numbers::Language language);

}   // namespace zelmora
