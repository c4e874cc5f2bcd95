// SPDX-License-Identifier: GPL-3.0-or-later
// The words a text sheet prints come from the table it is handed: with a table whose every word is
// marked, no word of a heading, a correction or a page's foot is left unmarked, and every word of the
// table shows up somewhere.
#include "numbers/NumberLanguage.h"
#include "numbers/Phrase.h"
#include "worksheets/generators/SheetCode.h"
#include "worksheets/generators/SheetFooter.h"
#include "worksheets/generators/SheetWords.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zelmora::worksheets {
namespace {

using numbers::Language;

// Each word of the table as "{name}", keeping the placeholders its Italian has.
struct MarkingWords {
    SheetWords words;
    std::set<std::string> names;

    MarkingWords()
    {
        // Name and placeholders share one pair of braces, so "{data %1 %2 %3}" filled in gives
        // "{data 16 {mese12} 2026}" and the whole phrase can be taken out as one mark. The
        // placeholders start with a blank, which withoutMarks() needs to cut the name off.
        const auto mark = [this](std::string& word, const std::string& name, std::string_view placeholders = "") {
            word = "{" + name + std::string(placeholders) + "}";
            names.insert(name);
        };
        mark(words.componi, "componi", " %1");
        mark(words.addizioni, "addizioni");
        mark(words.sottrazioni, "sottrazioni");
        mark(words.inCifre, "inCifre");
        mark(words.simboli, "simboli");
        mark(words.successivo, "successivo");
        mark(words.inMezzo, "inMezzo");
        mark(words.precedente, "precedente");
        mark(words.ordinaCrescente, "ordinaCrescente");
        mark(words.ordinaDecrescente, "ordinaDecrescente");
        mark(words.correzione, "correzione");
        mark(words.codice, "codice", " %1");
        mark(words.pagina, "pagina", " %1 %2");
        mark(words.data, "data", " %1 %2 %3");
        mark(words.primoDelMese, "primo");
        // mesi counts from 0 and the marks from 1, as sheetDate() counts its months: mesi[11]
        // becomes "{mese12}".
        for (std::size_t m = 0; m < words.mesi.size(); ++m) mark(words.mesi[m], "mese" + std::to_string(m + 1));
    }
};

bool isLetter(char ch)
{
    // Bytes from 0x80 up belong to characters beyond ASCII in UTF-8, so "unità" stays one word.
    // The cast matters where char is signed: such a byte would be negative and fail the
    // comparison.
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || static_cast<unsigned char>(ch) >= 0x80;
}

// Digits, signs, blanks and underscores only separate words, so "7KQ2M9XA" gives KQ, M and XA, and
// a row of plain figures gives nothing.
std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char ch : text) {
        if (isLetter(ch)) {
            word += ch;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// `text` with every "{name ...}" taken out, innermost first, and the names found added to `seen`.
std::string withoutMarks(std::string text, std::set<std::string>& seen)
{
    // The first closing brace and the nearest opening one before it enclose a mark with no other
    // inside. In "{data {primo} {mese5} 2026}" that takes out primo, then mese5, then data. The
    // search starts afresh each time because erase() shifts the text.
    for (std::size_t close = text.find('}'); close != std::string::npos; close = text.find('}')) {
        const std::size_t open = text.rfind('{', close);
        // Without an opening brace there is no mark to take out, and erase() would throw on npos.
        // The rest stays in the text, where its words can count as stray.
        if (open == std::string::npos) break;
        const std::string inside = text.substr(open + 1, close - open - 1);
        // A mark without arguments has no blank; find() then gives npos and substr() keeps the
        // whole name.
        seen.insert(inside.substr(0, inside.find(' ')));
        text.erase(open, close - open + 1);
    }
    return text;
}

// The words that a sheet writes in the language of its numbers: 0 to 20, tens and units.
std::set<std::string> numberWords(Language lingua)
{
    const numbers::NumberLanguage& language = numbers::numberLanguage(lingua);
    std::set<std::string> allowed;
    const auto add = [&](std::string_view text) {
        for (const std::string& word : wordsOf(text)) allowed.insert(word);
    };
    for (int n = 0; n <= 20; ++n) {
        add(language.words[static_cast<std::size_t>(n)]);
        add(spokenWord(n, language));
        add(numberInWords(n, language));
    }
    add(language.tensMark);
    add(language.unitsMark);
    return allowed;
}

// Every word of `text` outside the marks that is not a number's word; none, for a sheet whose
// words all come from its table.
std::vector<std::string> strayWords(const std::string& text, const std::set<std::string>& allowed,
                                    std::set<std::string>& seen)
{
    std::vector<std::string> stray;
    // The marks go first, so what is left did not come from the table. seen grows as a side
    // effect, even when no stray word turns up.
    for (const std::string& word : wordsOf(withoutMarks(text, seen)))
        if (!allowed.contains(word)) stray.push_back(word);
    return stray;
}

std::string joined(const std::vector<std::string>& words)
{
    // An empty list gives "", and otherwise the failure message shows the stray words themselves.
    std::string text;
    for (const std::string& word : words) text += word + " ";
    return text;
}

TEST(SheetWords, EverySheetAndCorrectionOfEveryKindTakesItsWordsFromTheTable)
{
    const MarkingWords marking;
    std::set<std::string> seen;
    for (const Language lingua : {Language::Italian, Language::German, Language::French, Language::Slovene}) {
        const std::set<std::string> allowed = numberWords(lingua);
        for (const int kind : sheetKinds())
            for (const int limite : {kLimiteMassimo, 10})
                for (const bool crescente : {true, false}) {
                    const SheetRecipe recipe{.tipoScheda = kind,
                                             .righe = 10,
                                             .colonne = 3,
                                             .ordineCrescente = crescente,
                                             .seed = 4242,
                                             .percorso = {limite, Fatti::Tutti}};
                    const Sheet sheet = generateSheet(recipe, lingua, marking.words);
                    EXPECT_EQ(joined(strayWords(sheet.testo, allowed, seen)), "")
                        << "kind " << kind << " up to " << limite << " in " << numbers::languageCode(lingua);
                    EXPECT_EQ(joined(strayWords(sheet.correzione, allowed, seen)), "")
                        << "correction of kind " << kind << " up to " << limite;
                    // The heading is the first line, and it is the table's.
                    const std::string heading = sheet.testo.substr(2, sheet.testo.find("\r\n", 2) - 2);
                    // The heading was cut from position 2, past the CR LF of the blank line that
                    // opens the sheet. An empty heading would pass the check for stray words but
                    // not this one.
                    EXPECT_NE(heading.find('{'), std::string::npos) << "kind " << kind << ": " << heading;
                }
    }

    constexpr std::string_view kCode = "7KQ2M9XA";
    // The code is not a word of the table, so its letter groups KQ, M and XA are allowed in a
    // foot.
    const std::vector<std::string> letters = wordsOf(kCode);
    const std::set<std::string> codeLetters(letters.begin(), letters.end());
    // The foot of every page: each month, the first of a month, one page or several, a correction.
    for (int month = 1; month <= 12; ++month)
        for (const int day : {1, 16})
            for (const int pages : {1, 3})
                for (const bool correction : {false, true}) {
                    const std::string foot = sheetFooter(marking.words, sheetDate(marking.words, day, month, 2026),
                                                         kCode, 2, pages, correction);
                    EXPECT_EQ(joined(strayWords(foot, codeLetters, seen)), "") << foot;
                    // The date, code and page go where the words put them.
                    const std::string date = "{data " + (day == 1 ? std::string("{primo}") : std::to_string(day))
                                             + " {mese" + std::to_string(month) + "} 2026}";
                    // Three blanks separate the parts. The first of May in a correction of three
                    // pages gives "{correzione}   {data {primo} {mese5} 2026}   {codice 7KQ2M9XA}
                    // {pagina 2 3}".
                    const std::string expected = (correction ? "{correzione}   " : "") + date + "   {codice "
                                                 + std::string(kCode) + "}" + (pages > 1 ? "   {pagina 2 3}" : "");
                    EXPECT_EQ(foot, expected);
                }

    // seen has gathered names from the sheets and from the feet, so this has to come after both
    // loops. Comparing sets makes a failure list the missing names.
    std::set<std::string> unused;
    for (const std::string& name : marking.names)
        if (!seen.contains(name)) unused.insert(name);
    EXPECT_EQ(unused, std::set<std::string>{}) << "words of the table that no sheet or foot prints";
}

TEST(SheetWords, PlaceholdersAreFilledInTheirOrderWhereverTheWordsPutThem)
{
    // A percent sign with no matching argument stays as it is: "%3 stays" is given one argument
    // and "ends with %" none.
    const struct {
        const char* pattern;
        std::vector<std::string_view> arguments;
        const char* filled;
    } cases[] = {
        {"pagina %1 di %2", {"2", "3"}, "pagina 2 di 3"},
        {"Seite %1 von %2", {"2", "3"}, "Seite 2 von 3"},
        {"%2 / %1", {"2", "3"}, "3 / 2"},
        {"%1. %2 %3", {"16", "Dezember", "2026"}, "16. Dezember 2026"},
        {"100% %1", {"x"}, "100% x"},
        {"%3 stays", {"a"}, "%3 stays"},
        {"ends with %", {}, "ends with %"},
    };
    for (const auto& c : cases) {
        std::string filled;
        // fillPhrase() gets a braced list, whose length is fixed where it is written, so each
        // count of arguments needs its own call. The default branch reads exactly three.
        switch (c.arguments.size()) {
        case 0: filled = numbers::fillPhrase(c.pattern, {}); break;
        case 1: filled = numbers::fillPhrase(c.pattern, {c.arguments[0]}); break;
        case 2: filled = numbers::fillPhrase(c.pattern, {c.arguments[0], c.arguments[1]}); break;
        default: filled = numbers::fillPhrase(c.pattern, {c.arguments[0], c.arguments[1], c.arguments[2]}); break;
        }
        EXPECT_EQ(filled, c.filled) << c.pattern;
    }
}

TEST(SheetWords, TheDateFollowsTheWordsOrderAndTheirFirstOfTheMonth)
{
    // A copy, so that the Italian table stays as it is for the last case.
    SheetWords german = italianSheetWords();
    german.data = "%1. %2 %3";
    // The pattern brings its own dot, so a bare "1" gives "1. Dezember 2026".
    german.primoDelMese = "1";
    german.mesi[11] = "Dezember";
    // Keeps the Italian order of day, month and year. Only day 1 takes primoDelMese, so 31 is
    // written in digits.
    SheetWords french = italianSheetWords();
    french.primoDelMese = "1er";
    french.mesi[11] = "d\u00e9cembre";
    const struct {
        const SheetWords* words;
        int day;
        const char* date;
    } cases[] = {
        {&german, 16, "16. Dezember 2026"},
        {&german, 1, "1. Dezember 2026"},
        {&french, 1, "1er d\u00e9cembre 2026"},
        {&french, 31, "31 d\u00e9cembre 2026"},
        {&italianSheetWords(), 1, "1\u00ba dicembre 2026"},
    };
    for (const auto& c : cases) EXPECT_EQ(sheetDate(*c.words, c.day, 12, 2026), c.date);
}

}   // namespace
}   // namespace zelmora::worksheets
