// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/SpokenLanguage.h"

#include <QCoreApplication>

namespace zelmora {

numbers::SpokenPhrases spokenPhrases(numbers::Language language)
{
    // Made afresh each time: a question is read seldom, and the catalogue in force may change.
    numbers::SpokenPhrases phrases = numbers::italianPhrases();
    phrases.numbers = &numbers::numberLanguage(language);
    for (std::string numbers::SpokenPhrases::*phrase : numbers::kEveryPhrase)
        phrases.*phrase = QCoreApplication::translate(numbers::kSpokenContext, (phrases.*phrase).c_str()).toStdString();
    return phrases;
}

}   // namespace zelmora
