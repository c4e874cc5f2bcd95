// SPDX-License-Identifier: GPL-3.0-or-later
// The number words of each language: 0 to 20, tens and units, the readers of answers in words.
#include "numbers/NumberLanguage.h"
#include "numbers/SpokenNumbers.h"
#include "numbers/TensUnits.h"

#include <gtest/gtest.h>

namespace zelmora::numbers {
namespace {

// Every check fetches a language's table with numberLanguage and passes it to shared functions, so
// the same test bodies run for all the languages and differ just in their rows. The tables of rows
// cover the words from 0 to 20, the split into tens and units, and the answers a pupil types.
// Single tests then tie the parts together: the Italian table against the functions that take no
// language, the capitals against the letters on the keys, and the codes against the languages they
// stand for. The language code also serves as the name of the generated cases.
std::string nameOf(Language language)
{
    return std::string(languageCode(language));
}

// --- 0 to 20 -----------------------------------------------------------------------------------------

struct WordsRow {
    Language language;
    // The index is the number itself, so the order of the entries matters and 20 is the last.
    std::array<const char*, 21> words;   // as the screens show them
};

class WordsTest : public ::testing::TestWithParam<WordsRow> {};

TEST_P(WordsTest, ZeroToTwentyInCapitalsOnScreenAndSmallForTheVoice)
{
    const NumberLanguage& language = numberLanguage(GetParam().language);
    for (int n = 0; n <= 20; ++n) {
        // Wrapped in a std::string so that the comparisons below go by content and not by pointer.
        const std::string shown = GetParam().words[std::size_t(n)];
        EXPECT_EQ(numberInWords(n, language), shown) << n;
        EXPECT_EQ(upperCase(spokenWord(n, language)), shown) << n;
        EXPECT_NE(spokenWord(n, language), shown) << n << " is read aloud in small letters";
        // Every answer a pupil copies from the screen is right, and so is the same in small letters.
        EXPECT_TRUE(wordsAnswerIsRight(shown, n, language)) << n;
        // A neighbouring number's word must be refused. The neighbour is the next one, except at
        // 20, where 19 is taken to stay within the words tested here.
        EXPECT_FALSE(wordsAnswerIsRight(shown, n == 20 ? 19 : n + 1, language)) << n;
    }
}

// One row for each language keeps the generated names distinct, which Google Test demands within a
// suite.
INSTANTIATE_TEST_SUITE_P(
    Languages, WordsTest,
    ::testing::Values(
        WordsRow{Language::Italian,
                 {"ZERO",        "UNO",      "DUE",    "TRE",         "QUATTRO",  "CINQUE",     "SEI",
                  "SETTE",       "OTTO",     "NOVE",   "DIECI",       "UNDICI",   "DODICI",     "TREDICI",
                  "QUATTORDICI", "QUINDICI", "SEDICI", "DICIASSETTE", "DICIOTTO", "DICIANNOVE", "VENTI"}},
        WordsRow{Language::German,
                 {"NULL",     "EINS",          "ZWEI",     "DREI",     "VIER",     "F\u00dcNF",  "SECHS",
                  "SIEBEN",   "ACHT",          "NEUN",     "ZEHN",     "ELF",      "ZW\u00d6LF", "DREIZEHN",
                  "VIERZEHN", "F\u00dcNFZEHN", "SECHZEHN", "SIEBZEHN", "ACHTZEHN", "NEUNZEHN",   "ZWANZIG"}},
        WordsRow{Language::French, {"Z\u00c9RO", "UN",     "DEUX",  "TROIS",    "QUATRE",   "CINQ",     "SIX",
                                    "SEPT",      "HUIT",   "NEUF",  "DIX",      "ONZE",     "DOUZE",    "TREIZE",
                                    "QUATORZE",  "QUINZE", "SEIZE", "DIX-SEPT", "DIX-HUIT", "DIX-NEUF", "VINGT"}},
        WordsRow{Language::Slovene, {"NI\u010c",
                                     "ENA",
                                     "DVA",
                                     "TRI",
                                     "\u0160TIRI",
                                     "PET",
                                     "\u0160EST",
                                     "SEDEM",
                                     "OSEM",
                                     "DEVET",
                                     "DESET",
                                     "ENAJST",
                                     "DVANAJST",
                                     "TRINAJST",
                                     "\u0160TIRINAJST",
                                     "PETNAJST",
                                     "\u0160ESTNAJST",
                                     "SEDEMNAJST",
                                     "OSEMNAJST",
                                     "DEVETNAJST",
                                     "DVAJSET"}}),
    [](const auto& info) { return nameOf(info.param.language); });

// The overloads that take a table must agree with the ones that take just a number, so a change to
// the Italian table that alters a word, a mark or a spoken form fails here.
TEST(ItalianNumbers, TheTableWritesWhatTheItalianFunctionsAlwaysWrote)
{
    for (int n = 0; n <= 20; ++n) {
        EXPECT_EQ(spokenWord(n, italianNumbers()), spokenNumber(n));
        EXPECT_EQ(tensUnitsMarks(n, italianNumbers()), tensUnitsText(n));
        EXPECT_EQ(spokenTensUnits(n, italianNumbers()), spokenTensUnits(n));
    }
    // A number far above the 0 to 20 of the loop still has to come out as one word, so
    // numberInWords cannot stop at 20 for Italian.
    EXPECT_EQ(numberInWords(121, italianNumbers()), "CENTOVENTUNO");
}

// --- tens and units ----------------------------------------------------------------------------------

struct TensUnitsRow {
    Language language;
    int n;
    const char* inDigits;
    // A zero part is left unsaid, so 20 is just "due decine" and German 7 is "sieben Einer". Zero
    // itself still needs a word, and the rows for it name zero units, as in "null Einer".
    const char* spoken;
    // A zero part gets no mark, and 0 gives an empty text. The blanks count: with no units the
    // text keeps blanks after the tens, as in " 2 da   ", while with no tens nothing stands before
    // the units, as in " 1 u".
    const char* marks;
};

class TensUnitsTest : public ::testing::TestWithParam<TensUnitsRow> {};

// The three forms are compared for the same number because they treat a zero differently; a change
// to how one of them drops a part should leave the others as they are.
TEST_P(TensUnitsTest, DigitsWordsAndSheetMarks)
{
    const TensUnitsRow& row = GetParam();
    const NumberLanguage& language = numberLanguage(row.language);
    EXPECT_EQ(tensUnitsInDigits(row.n, language), row.inDigits);
    EXPECT_EQ(spokenTensUnits(row.n, language), row.spoken);
    EXPECT_EQ(tensUnitsMarks(row.n, language), row.marks);
}

// The rows follow the grammar of each language. Slovene has the most forms: 1 enica, 2 enici, 3
// and 4 enice, 5 and above or 0 enic, which is why 11, 12, 13, 15 and 19 all appear. French keeps
// the singular for 0 as well as 1, and German nouns do not change. The number words agree with the
// noun, so 1 is "ein" or "une" and 2 is "dve", unlike the counting words "EINS", "UN" and "DVA"
// above. The language and the number together name a case, so a pair may appear once.
INSTANTIATE_TEST_SUITE_P(
    Languages, TensUnitsTest,
    ::testing::Values(
        TensUnitsRow{Language::Italian, 14, "1 decina e 4 unit\u00e0", "una decina e quattro unit\u00e0",
                     " 1 da    4 u"},
        TensUnitsRow{Language::Italian, 20, "2 decine e 0 unit\u00e0", "due decine", " 2 da   "},
        TensUnitsRow{Language::Italian, 1, "0 decine e 1 unit\u00e0", "un'unit\u00e0", " 1 u"},
        TensUnitsRow{Language::German, 14, "1 Zehner und 4 Einer", "ein Zehner und vier Einer", " 1 Z     4 E"},
        TensUnitsRow{Language::German, 11, "1 Zehner und 1 Einer", "ein Zehner und ein Einer", " 1 Z     1 E"},
        TensUnitsRow{Language::German, 20, "2 Zehner und 0 Einer", "zwei Zehner", " 2 Z    "},
        TensUnitsRow{Language::German, 0, "0 Zehner und 0 Einer", "null Einer", ""},
        TensUnitsRow{Language::German, 7, "0 Zehner und 7 Einer", "sieben Einer", " 7 E"},
        TensUnitsRow{Language::French, 14, "1 dizaine et 4 unit\u00e9s", "une dizaine et quatre unit\u00e9s",
                     " 1 d     4 u"},
        TensUnitsRow{Language::French, 11, "1 dizaine et 1 unit\u00e9", "une dizaine et une unit\u00e9",
                     " 1 d     1 u"},
        TensUnitsRow{Language::French, 20, "2 dizaines et 0 unit\u00e9", "deux dizaines", " 2 d    "},
        TensUnitsRow{Language::French, 0, "0 dizaine et 0 unit\u00e9", "z\u00e9ro unit\u00e9", ""},
        TensUnitsRow{Language::French, 17, "1 dizaine et 7 unit\u00e9s", "une dizaine et sept unit\u00e9s",
                     " 1 d     7 u"},
        TensUnitsRow{Language::Slovene, 14, "1 desetica in 4 enice", "ena desetica in \u0161tiri enice",
                     " 1 D     4 E"},
        TensUnitsRow{Language::Slovene, 11, "1 desetica in 1 enica", "ena desetica in ena enica", " 1 D     1 E"},
        TensUnitsRow{Language::Slovene, 12, "1 desetica in 2 enici", "ena desetica in dve enici", " 1 D     2 E"},
        TensUnitsRow{Language::Slovene, 13, "1 desetica in 3 enice", "ena desetica in tri enice", " 1 D     3 E"},
        TensUnitsRow{Language::Slovene, 15, "1 desetica in 5 enic", "ena desetica in pet enic", " 1 D     5 E"},
        TensUnitsRow{Language::Slovene, 19, "1 desetica in 9 enic", "ena desetica in devet enic", " 1 D     9 E"},
        TensUnitsRow{Language::Slovene, 10, "1 desetica in 0 enic", "ena desetica", " 1 D    "},
        TensUnitsRow{Language::Slovene, 20, "2 desetici in 0 enic", "dve desetici", " 2 D    "},
        TensUnitsRow{Language::Slovene, 2, "0 desetic in 2 enici", "dve enici", " 2 E"},
        TensUnitsRow{Language::Slovene, 0, "0 desetic in 0 enic", "ni\u010d enic", ""}),
    [](const auto& info) { return nameOf(info.param.language) + "_" + std::to_string(info.param.n); });

// --- answers typed in words ----------------------------------------------------------------------------

struct AnswerRow {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    Language language;
    long long n;
    const char* typed;
    bool right;
};

class WordsAnswerTest : public ::testing::TestWithParam<AnswerRow> {};

// A row marked false matters as much as one marked true: the reader forgives certain ways of
// typing a word, and these rows mark where that ends.
TEST_P(WordsAnswerTest, UsualSpellingsAreRightAndNothingElse)
{
    const AnswerRow& row = GetParam();
    // The typed text is added to the message because the case name alone does not show blanks or
    // accents.
    EXPECT_EQ(wordsAnswerIsRight(row.typed, row.n, numberLanguage(row.language)), row.right) << row.typed;
}

INSTANTIATE_TEST_SUITE_P(Spellings, WordsAnswerTest,
                         ::testing::Values(
                             // Italian as always: the capitals the keys write, blanks around them.
                             AnswerRow{"it_capitals", Language::Italian, 17, "DICIASSETTE", true},
                             AnswerRow{"it_blanks", Language::Italian, 17, "  DICIASSETTE ", true},
                             AnswerRow{"it_small", Language::Italian, 17, "diciassette", false},
                             AnswerRow{"it_other", Language::Italian, 17, "DICIOTTO", false},
                             AnswerRow{"de_umlaut", Language::German, 12, "zw\u00f6lf", true},
                             AnswerRow{"de_oe", Language::German, 12, "zwoelf", true},
                             AnswerRow{"de_capitals", Language::German, 12, "ZW\u00d6LF", true},
                             AnswerRow{"de_capitalOe", Language::German, 12, "Zwoelf", true},
                             AnswerRow{"de_ue", Language::German, 15, "fuenfzehn", true},
                             AnswerRow{"de_blanks", Language::German, 5, " f\u00fcnf  ", true},
                             AnswerRow{"de_eins", Language::German, 1, "eins", true},
                             AnswerRow{"de_noUmlaut", Language::German, 12, "zwolf", false},
                             AnswerRow{"de_noUmlautFive", Language::German, 5, "funf", false},
                             AnswerRow{"de_ein", Language::German, 1, "ein", false},
                             AnswerRow{"de_split", Language::German, 13, "drei zehn", false},
                             AnswerRow{"de_zwo", Language::German, 2, "zwo", false},
                             AnswerRow{"de_digits", Language::German, 12, "12", false},
                             AnswerRow{"de_empty", Language::German, 0, "", false},
                             AnswerRow{"de_blank", Language::German, 0, "   ", false},
                             AnswerRow{"fr_hyphen", Language::French, 17, "dix-sept", true},
                             AnswerRow{"fr_blank", Language::French, 17, "dix sept", true},
                             AnswerRow{"fr_capitals", Language::French, 18, "DIX-HUIT", true},
                             AnswerRow{"fr_twoBlanks", Language::French, 19, " dix  neuf ", true},
                             AnswerRow{"fr_accent", Language::French, 0, "z\u00e9ro", true},
                             AnswerRow{"fr_accentCapital", Language::French, 0, "Z\u00c9RO", true},
                             AnswerRow{"fr_together", Language::French, 17, "dixsept", false},
                             AnswerRow{"fr_otherNumber", Language::French, 17, "dix-huit", false},
                             AnswerRow{"fr_noAccent", Language::French, 0, "zero", false},
                             AnswerRow{"fr_une", Language::French, 1, "une", false},
                             AnswerRow{"fr_underscore", Language::French, 17, "dix_sept", false},
                             AnswerRow{"sl_caron", Language::Slovene, 4, "\u0161tiri", true},
                             AnswerRow{"sl_noCaron", Language::Slovene, 4, "stiri", true},
                             AnswerRow{"sl_capitals", Language::Slovene, 4, "\u0160TIRI", true},
                             AnswerRow{"sl_zero", Language::Slovene, 0, "ni\u010d", true},
                             AnswerRow{"sl_zeroNoCaron", Language::Slovene, 0, "NIC", true},
                             AnswerRow{"sl_fourteen", Language::Slovene, 14, "stirinajst", true},
                             AnswerRow{"sl_sixteen", Language::Slovene, 16, "\u0160estnajst", true},
                             AnswerRow{"sl_feminineTwo", Language::Slovene, 2, "dve", false},
                             AnswerRow{"sl_masculineFour", Language::Slovene, 4, "\u0161tirje", false},
                             AnswerRow{"sl_split", Language::Slovene, 14, "\u0161tiri najst", false},
                             AnswerRow{"sl_en", Language::Slovene, 1, "en", false},
                             AnswerRow{"sl_wrongLetter", Language::Slovene, 0, "nis", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- letters and codes ---------------------------------------------------------------------------------

TEST(Capitals, SmallLettersOfEveryLanguageHaveTheirCapitals)
{
    // These letters take two bytes each in UTF-8, so changing case byte by byte over the ASCII
    // letters would leave them small.
    EXPECT_EQ(upperCase("zw\u00f6lf f\u00fcnf \u00e4"), "ZW\u00d6LF F\u00dcNF \u00c4");
    EXPECT_EQ(upperCase("z\u00e9ro \u00e8 \u00e7a"), "Z\u00c9RO \u00c8 \u00c7A");
    // Text that is already in capitals must come back unchanged.
    EXPECT_EQ(upperCase("\u010d\u0161\u017e \u010c\u0160\u017d"), "\u010c\u0160\u017d \u010c\u0160\u017d");
    // ß has no capital of its own in a pupil's writing; signs and digits stay.
    EXPECT_EQ(upperCase("stra\u00dfe 12 - \u00f7"), "STRA\u00dfE 12 - \u00f7");
}

TEST(Capitals, TheKeysOfEachLanguageAreTheLettersItsAnswersNeed)
{
    // Joins the extra letters in the order of the table, so the comparisons below pin their order
    // as well as the set; an empty entry adds nothing.
    const auto keys = [](Language language) {
        std::string all;
        for (const std::string_view letter : numberLanguage(language).extraLetters) all += letter;
        return all;
    };
    EXPECT_EQ(keys(Language::Italian), "");
    EXPECT_EQ(keys(Language::German), "\u00c4\u00d6\u00dc\u00df");
    EXPECT_EQ(keys(Language::French), "\u00c9\u00c8\u00c7");
    EXPECT_EQ(keys(Language::Slovene), "\u010c\u0160\u017d");
    // Every letter of every number word is on the keys: A to Z or the language's own.
    for (const Language language : kLanguages) {
        const NumberLanguage& table = numberLanguage(language);
        for (const std::string_view word : table.words) {
            std::string rest = upperCase(word);
            // Removes each extra letter wherever it occurs. The test for an empty letter is needed
            // because find gives 0 for an empty text each time and erasing nothing would loop for
            // ever.
            for (const std::string_view letter : table.extraLetters)
                for (auto at = rest.find(letter); !letter.empty() && at != std::string::npos; at = rest.find(letter))
                    rest.erase(at, letter.size());
            // What is left is looked at byte by byte. A letter missing from the keys would leave
            // bytes outside A to Z and fail; the hyphen is let through for words such as
            // "DIX-SEPT".
            for (const char c : rest)
                EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == '-') << word << " in " << nameOf(language);
        }
    }
}

TEST(LanguageCodes, EachCodeNamesItsLanguageAndNothingElseDoes)
{
    // Going to the code and back must return the same language, which would fail for one of them
    // if two shared a code.
    for (const Language language : kLanguages) EXPECT_EQ(languageOfCode(languageCode(language)), language);
    // The names are in the language's own spelling, with small first letters.
    EXPECT_EQ(languageName(Language::Slovene), "sloven\u0161\u010dina");
    EXPECT_EQ(languageName(Language::French), "fran\u00e7ais");
    // A code is matched exactly: capitals, a full name, a region after the code or a blank at the
    // end all give no value instead of falling back to some language.
    for (const char* code : {"", "en", "DE", "Deutsch", "it_IT", "sl "}) EXPECT_EQ(languageOfCode(code), std::nullopt);
}

}   // namespace
}   // namespace zelmora::numbers
