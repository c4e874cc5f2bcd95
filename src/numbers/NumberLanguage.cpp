// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/NumberLanguage.h"

#include "numbers/NumberText.h"
#include "numbers/NumberWords.h"
#include "numbers/SpokenNumbers.h"
#include "numbers/TensUnits.h"

#include <utility>

namespace zelmora::numbers {
namespace {

// Two ways of writing the same letters: a reader takes either.
using Spelling = std::pair<std::string_view, std::string_view>;

// Joins the table callers receive with the spellings that only the answer check needs.
// wordsAnswerIsRight finds the spellings again through table.language, so that field must name the
// entry's own language.
struct LanguageEntry {
    NumberLanguage table;
    // Applied to the capitals of the answer and of the words alike.
    std::array<Spelling, 5> spellings;
};

// Italian stays first because entryOf falls back to the first entry. The left side of a spelling
// is written as upperCase leaves it: capitals, but "ß" as it is. Unused places hold empty pairs,
// which replaced() passes over.
const LanguageEntry kEntries[] = {
    {{Language::Italian,
      {"zero",        "uno",      "due",    "tre",         "quattro",  "cinque",     "sei",
       "sette",       "otto",     "nove",   "dieci",       "undici",   "dodici",     "tredici",
       "quattordici", "quindici", "sedici", "diciassette", "diciotto", "diciannove", "venti"},
      "da",
      "u",
      {"decina", "decine", "decine", "decine"},
      {"unit\u00e0", "unit\u00e0", "unit\u00e0", "unit\u00e0"},
      {"", "una", "", "", ""},
      " e ",
      {}},
     {}},
    {{Language::German,
      {"null",     "eins",          "zwei",     "drei",     "vier",     "f\u00fcnf",  "sechs",
       "sieben",   "acht",          "neun",     "zehn",     "elf",      "zw\u00f6lf", "dreizehn",
       "vierzehn", "f\u00fcnfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn",   "zwanzig"},
      "Z",
      "E",
      {"Zehner", "Zehner", "Zehner", "Zehner"},
      {"Einer", "Einer", "Einer", "Einer"},
      {"", "ein", "", "", ""},
      " und ",
      {"\u00c4", "\u00d6", "\u00dc", "\u00df"}},
     {{{"\u00c4", "AE"}, {"\u00d6", "OE"}, {"\u00dc", "UE"}, {"\u00df", "SS"}, {"\u1e9e", "SS"}}}},
    {{Language::French,
      {"z\u00e9ro", "un",    "deux",   "trois",    "quatre", "cinq",  "six",      "sept",     "huit",     "neuf", "dix",
       "onze",      "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf", "vingt"},
      "d",
      "u",
      {"dizaine", "dizaines", "dizaines", "dizaines"},
      {"unit\u00e9", "unit\u00e9s", "unit\u00e9s", "unit\u00e9s"},
      {"", "une", "", "", ""},
      " et ",
      {"\u00c9", "\u00c8", "\u00c7", ""}},
     {{{"-", " "}}}},
    {{Language::Slovene,
      {"ni\u010d",
       "ena",
       "dva",
       "tri",
       "\u0161tiri",
       "pet",
       "\u0161est",
       "sedem",
       "osem",
       "devet",
       "deset",
       "enajst",
       "dvanajst",
       "trinajst",
       "\u0161tirinajst",
       "petnajst",
       "\u0161estnajst",
       "sedemnajst",
       "osemnajst",
       "devetnajst",
       "dvajset"},
      "D",
      "E",
      {"desetica", "desetici", "desetice", "desetic"},
      {"enica", "enici", "enice", "enic"},
      // Ten and unit are feminine: "dve desetici", never "dva".
      {"", "ena", "dve", "", ""},
      " in ",
      {"\u010c", "\u0160", "\u017d", ""}},
     {{{"\u010c", "C"}, {"\u0160", "S"}, {"\u017d", "Z"}}}},
};

const LanguageEntry& entryOf(Language language)
{
    for (const LanguageEntry& entry : kEntries)
        if (entry.table.language == language) return entry;
    return kEntries[0];
}

// The noun's form for a count.
std::string_view counted(int count, const CountedNoun& noun, Language language)
{
    switch (language) {
    case Language::Slovene: {
        // The last two digits decide: 1 and 101 take the first form, 2 and 102 the dual, 3 and 104
        // the third. 0, 5 and 11 take the last.
        const int last = count % 100;
        if (last == 1) return noun.one;
        if (last == 2) return noun.two;
        if (last == 3 || last == 4) return noun.few;
        return noun.many;
    }
    case Language::French: return count <= 1 ? noun.one : noun.many;
    case Language::Italian:
    case Language::German: break;
    }
    return count == 1 ? noun.one : noun.many;
}

// "una decina", "ein Zehner", "dve desetici".
std::string spokenPart(int count, const CountedNoun& noun, const NumberLanguage& language)
{
    // The range is tested before the index is used. Slovene 2 finds "dve" here; 5 lies past the
    // array and 3 has an empty place, so both take the number's own word.
    const bool ownWord = count >= 0 && count < int(language.countBeforeNoun.size())
                         && !language.countBeforeNoun[std::size_t(count)].empty();
    // Both branches meet as a string_view, in one case onto the temporary string from spokenWord.
    // It lives until part has copied it; keeping the view in a variable of its own would leave it
    // dangling.
    std::string part(ownWord ? language.countBeforeNoun[std::size_t(count)] : spokenWord(count, language));
    part += ' ';
    part += counted(count, noun, language.language);
    return part;
}

// The letters of one UTF-8 sequence starting at text[i], and its length.
std::pair<char32_t, std::size_t> decode(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    // Only two-byte sequences are joined: "ü" is C3 BC, which gives (3 << 6) | 3C = FC. Everything
    // else, longer sequences and a lead byte at the very end included, is handed back one byte at
    // a time with length 1.
    if (first >= 0xC0 && first < 0xE0 && i + 1 < text.size())
        return {char32_t(((first & 0x1F) << 6) | (byte(i + 1) & 0x3F)), 2};
    return {first, 1};
}

// Writes two bytes whatever the letter, so it must fit in eleven bits. upperCase calls it only for
// letters that decode read from two bytes, and capitalOf never makes a letter larger.
void append(std::string& text, char32_t letter)
{
    text += static_cast<char>(0xC0 | (letter >> 6));
    text += static_cast<char>(0x80 | (letter & 0x3F));
}

char32_t capitalOf(char32_t letter)
{
    // Latin-1: à..þ are À..Þ 32 places before (÷ is no letter); Latin Extended-A pairs capital and small.
    if (letter >= 0xE0 && letter <= 0xFE && letter != 0xF7) return letter - 0x20;
    // In these ranges the capital is the even code and the small letter the odd one after it: "č"
    // 10D becomes 10C. In the ranges of the next line it is the reverse: "ž" 17E becomes 17D.
    const bool pairsFromEven = (letter >= 0x100 && letter <= 0x137) || (letter >= 0x14A && letter <= 0x177);
    const bool pairsFromOdd = (letter >= 0x139 && letter <= 0x148) || (letter >= 0x179 && letter <= 0x17E);
    if ((pairsFromEven && letter % 2 == 1) || (pairsFromOdd && letter % 2 == 0)) return letter - 1;
    return letter;
}

std::string replaced(std::string text, const Spelling& spelling)
{
    // An empty search text is found at every position, so an unused pair would keep the loop below
    // running for ever.
    if (spelling.first.empty()) return text;
    // The search resumes after the inserted text, so a replacement is never itself replaced.
    for (std::size_t at = text.find(spelling.first); at != std::string::npos;
         at = text.find(spelling.first, at + spelling.second.size()))
        text.replace(at, spelling.first.size(), spelling.second);
    return text;
}

// Capitals, every usual spelling in one form, one blank between words and none around them.
std::string folded(std::string_view text, const LanguageEntry& entry)
{
    // Capitals come first, since the spellings are listed for capitals. Blanks come last, since a
    // spelling can create them: French "dix - sept" becomes "DIX   SEPT" and then "DIX SEPT".
    std::string capitals = upperCase(text);
    for (const Spelling& spelling : entry.spellings) capitals = replaced(std::move(capitals), spelling);
    std::string words;
    for (const char c : capitals) {
        const bool blank = c == ' ' || c == '\t';
        // A blank is kept only after a letter, which drops leading ones and shrinks runs to one.
        // At most one is left at the end, removed after the loop.
        if (!blank)
            words += c;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    }
    if (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

}   // namespace

// The reference points into a table that lives as long as the program, so callers may keep it.
const NumberLanguage& numberLanguage(Language language)
{
    return entryOf(language).table;
}

std::string upperCase(std::string_view text)
{
    std::string capitals;
    for (std::size_t i = 0; i < text.size();) {
        const auto [letter, length] = decode(text, i);
        // Bytes that are neither a two-byte letter nor a..z are copied as they are, so the result
        // has as many bytes as the text.
        if (length == 2)
            append(capitals, capitalOf(letter));
        else if (text[i] >= 'a' && text[i] <= 'z')
            capitals += static_cast<char>(text[i] - 'a' + 'A');
        else
            capitals += text[i];
        i += length;
    }
    return capitals;
}

std::string numberInWords(long long n, const NumberLanguage& language)
{
    // Italian leaves before the limit of 20: it writes larger numbers in words too, and
    // NumeroInLettere throws from 10^12 on.
    if (language.language == Language::Italian) return NumeroInLettere(n);
    if (n > 20) return P(n);
    // The words stop at index 20, hence the digits above; a negative number is read as 0 to keep
    // the index valid.
    return upperCase(language.words[std::size_t(n < 0 ? 0 : n)]);
}

std::string spokenWord(int n, const NumberLanguage& language)
{
    if (language.language == Language::Italian) return spokenNumber(n);
    if (n > 20) return P(n);
    return std::string(language.words[std::size_t(n < 0 ? 0 : n)]);
}

std::string tensUnitsMarks(int n, const NumberLanguage& language)
{
    const TensAndUnits parts = splitTensUnits(n);
    std::string text;
    if (parts.tens > 0) {
        // Three blanks after a two-letter mark, as the Italian sheets have always had.
        text += Str(parts.tens) + " " + std::string(language.tensMark);
        // Mark and blanks fill five places for a mark of one or two letters, so the units line up:
        // "Z" gets four blanks, "da" three. They are added even when no units follow.
        text += std::string(language.tensMark.size() < 2 ? 5 - language.tensMark.size() : 3, ' ');
    }
    if (parts.units > 0) text += Str(parts.units) + " " + std::string(language.unitsMark);
    return text;
}

std::string tensUnitsInDigits(int n, const NumberLanguage& language)
{
    const TensAndUnits parts = splitTensUnits(n);
    // The count is in digits, so countBeforeNoun plays no part here; only the noun follows the
    // count.
    return P(parts.tens) + " " + std::string(counted(parts.tens, language.tens, language.language))
           + std::string(language.andWord) + P(parts.units) + " "
           + std::string(counted(parts.units, language.units, language.language));
}

std::string spokenTensUnits(int n, const NumberLanguage& language)
{
    // Italian elides "un'unità" and says the parts as it always has.
    if (language.language == Language::Italian) return spokenTensUnits(n);
    const TensAndUnits parts = splitTensUnits(n);
    const std::string units = spokenPart(parts.units, language.units, language);
    // Tested before the units are, so with neither tens nor units the result is still a phrase,
    // German "null Einer", and not an empty text.
    if (parts.tens == 0) return units;
    const std::string tens = spokenPart(parts.tens, language.tens, language);
    if (parts.units == 0) return tens;
    return tens + std::string(language.andWord) + units;
}

bool wordsAnswerIsRight(std::string_view typed, long long n, const NumberLanguage& language)
{
    if (language.language == Language::Italian) return trimBlanks(typed) == NumeroInLettere(n);
    // The spellings come from this file's entry for the language, the words from the table passed
    // in.
    const LanguageEntry& entry = entryOf(language.language);
    const std::string answer = folded(typed, entry);
    // Both sides are folded alike: typed "zwoelf" and the table's "zwölf" both end as "ZWOELF".
    // Past 20 the expected text is the digits, so "25" is right for 25. An answer of blanks alone
    // folds to nothing and is refused.
    return !answer.empty() && answer == folded(numberInWords(n, language), entry);
}

}   // namespace zelmora::numbers
