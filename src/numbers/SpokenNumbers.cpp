// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/SpokenNumbers.h"

#include "numbers/SpokenPhrases.h"

#include "numbers/NumberWords.h"
#include "numbers/TensUnits.h"

#include <cctype>

namespace zelmora::numbers {

namespace {

// Words numbers in Italian, in lower case, with the article or "di" chosen by the word's first
// letter. The digits and list forms pass on to the overloads that take a phrase table, with the
// Italian one.
bool startsWithVowel(const std::string& word)
{
    return !word.empty() && std::string_view("aeiou").find(word.front()) != std::string_view::npos;
}

}   // namespace

std::string spokenNumber(int n)
{
    std::string word = NumeroInLettere(n);
    // std::tolower is undefined for negative values other than EOF, and a plain char can be
    // negative, hence the cast to unsigned char.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

std::string withArticle(int n)
{
    const std::string word = spokenNumber(n);
    // Zero is settled before the vowel test, which would give it "il" instead of "lo".
    if (n == 0) return "lo " + word;
    return startsWithVowel(word) ? "l'" + word : "il " + word;
}

std::string ofTheNumber(int n)
{
    const std::string word = spokenNumber(n);
    if (n == 0) return "dello " + word;
    return startsWithVowel(word) ? "dell'" + word : "del " + word;
}

std::string spokenTensUnits(int n)
{
    const TensAndUnits parts = splitTensUnits(n);
    // "un'unità", never "una unità": the article elides before the vowel, as a teacher says it.
    const std::string tens = parts.tens == 1 ? "una decina" : spokenNumber(parts.tens) + " decine";
    const std::string units = parts.units == 1 ? "un'unit\u00e0" : spokenNumber(parts.units) + " unit\u00e0";
    // Tested before the units, so 0 still returns "zero unità" rather than an empty text.
    if (parts.tens == 0) return units;
    if (parts.units == 0) return tens;
    return tens + " e " + units;
}

std::string spokenDigits(int n)
{
    return spokenDigits(n, italianPhrases());
}

std::string spokenList(const std::vector<int>& numbers)
{
    return spokenList(numbers, italianPhrases());
}

}   // namespace zelmora::numbers
