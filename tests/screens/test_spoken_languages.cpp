// SPDX-License-Identifier: GPL-3.0-or-later
// The questions read aloud in each language: the Italian phrases translated by the catalogue in
// force, around the language's own number words; and, under a made-up language that marks every
// translated text, no spoken question without a translated phrase.
#include "base/Translations.h"
#include "exercises/SpokenLanguage.h"
#include "numbers/SpokenArithmetic.h"
#include "numbers/SpokenOrder.h"
#include "numbers/SpokenRepresentation.h"
#include "support/PseudoLanguage.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

namespace zelmora::testing {
namespace {

using numbers::Language;
using numbers::NumberForm;
using numbers::Operation;
using numbers::SpokenPhrases;

// One question of each family, and one solved.
const std::vector<std::pair<const char*, std::function<std::string(const SpokenPhrases&)>>>& questions()
{
    // Each entry pairs a name for failure messages with a function that builds one question from
    // the phrases it is given, so the same list serves every language. Built once, on the first
    // call. The order matters: a question added here needs a sentence at the same place in each
    // LanguageSentences below. The missing number of the addition is a nullopt, so 7 + ? = 15 is
    // asked as "sette più quanto fa quindici?".
    static const std::vector<std::pair<const char*, std::function<std::string(const SpokenPhrases&)>>> all = {
        {"addition", [](const auto& p) { return numbers::spokenOperation(7, Operation::Plus, std::nullopt, 15, p); }},
        {"subtraction", [](const auto& p) { return numbers::spokenOperation(15, Operation::Minus, 8, 7, p); }},
        {"compose", [](const auto& p) { return numbers::spokenCompose20(12, false, 20, p); }},
        {"composed", [](const auto& p) { return numbers::spokenCompose20(12, true, 20, p); }},
        {"comparison", [](const auto& p) { return numbers::spokenComparison(7, 12, false, p); }},
        {"before", [](const auto& p) { return numbers::spokenNeighbour(numbers::Neighbour::Before, 11, false, p); }},
        {"between", [](const auto& p) { return numbers::spokenNeighbour(numbers::Neighbour::Between, 8, true, p); }},
        {"ordering",
         [](const auto& p) {
             // The numbers are said in the order given, "tre, dodici e sette", and not sorted,
             // which would give the answer away. The first flag asks for smallest to largest.
             return numbers::spokenOrdering({3, 12, 7}, true, false, p);
         }},
        {"line", [](const auto& p) { return numbers::spokenNumberLine(12, true, p); }},
        {"tens and units",
         [](const auto& p) {
             // 17 is said in the form it is shown in, one ten and seven units, and the child has
             // to write the digits.
             return numbers::spokenNumberExercise(17, NumberForm::TensUnits, NumberForm::Digits, false, p);
         }},
        {"drawing",
         [](const auto& p) {
             // The number itself is not said, since naming it would be the answer; the sentence
             // points to the drawing instead.
             return numbers::spokenNumberExercise(17, NumberForm::Drawing, NumberForm::Words, false, p);
         }},
        {"abacus built",
         [](const auto& p) {
             // Here the number may be said, as the task is to build it on the abacus.
             return numbers::spokenNumberExercise(17, NumberForm::Words, NumberForm::Abacus, false, p);
         }},
        {"digits solved",
         [](const auto& p) {
             // In the solved state the digits are read one by one: 17 ends in "uno, sette".
             return numbers::spokenNumberExercise(17, NumberForm::Words, NumberForm::Digits, true, p);
         }},
        {"right", [](const auto& p) { return p.right; }},
    };
    return all;
}

// One language with the complete sentence expected for each question. Sentence i is compared with
// question i, so nothing but the position ties them together.
struct LanguageSentences {
    Language language;
    std::vector<const char*> sentences;   // in the order of questions()
};

// Puts one language's catalogue in force around each test, as the phrases are looked up through
// the application's translators.
class SpokenLanguageTest : public ::testing::TestWithParam<LanguageSentences> {
protected:
    // A fatal failure here keeps the test body from running, so a catalogue that fails to load is
    // not reported as fourteen wrong sentences.
    void SetUp() override { ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), GetParam().language)); }
    // The translators stay on the application object after the test, so Italian is restored for
    // whatever runs next.
    void TearDown() override { installItalianTranslations(*QCoreApplication::instance()); }
};

TEST_P(SpokenLanguageTest, OneQuestionOfEachFamilyIsSaidInTheLanguage)
{
    // Taken after SetUp() has installed the catalogue, since the phrases come from there. The
    // language passed in brings the number words.
    const SpokenPhrases phrases = spokenPhrases(GetParam().language);
    // The loop below indexes the sentences by the number of questions, so a list that is too short
    // must stop the test here.
    ASSERT_EQ(GetParam().sentences.size(), questions().size());
    for (std::size_t i = 0; i < questions().size(); ++i)
        EXPECT_EQ(questions()[i].second(phrases), GetParam().sentences[i]) << questions()[i].first;
}

// Whole sentences are written out, because the languages differ in more than vocabulary: Italian
// puts articles before numbers, French has a blank before "?" and ":", and German moves the verb.
// The numbers follow from the questions: the one between, asked for 8, names its neighbours 7 and
// 9, and the solved 12 to 20 says eight.
INSTANTIATE_TEST_SUITE_P(
    Languages, SpokenLanguageTest,
    ::testing::Values(
        LanguageSentences{Language::Italian,
                          {"sette pi\u00f9 quanto fa quindici?", "quindici meno otto fa sette",
                           "quanto manca a venti partendo da dodici?", "da dodici a venti mancano otto",
                           "sette \u00e8 maggiore, minore o uguale a dodici?",
                           "qual \u00e8 il numero che viene prima del dodici?",
                           "tra il sette e il nove c'\u00e8 l'otto",
                           "metti in ordine i numeri dal pi\u00f9 piccolo al pi\u00f9 grande: tre, dodici e sette",
                           "sulla tacca rossa va il dodici", "scrivi in cifre: una decina e sette unit\u00e0",
                           "scrivi in lettere il numero che vedi nel disegno", "forma il numero diciassette sull'abaco",
                           "diciassette: in cifre uno, sette", "bravo!"}},
        LanguageSentences{Language::German,
                          {"sieben plus wie viel ist f\u00fcnfzehn?", "f\u00fcnfzehn minus acht ist sieben",
                           "wie viel fehlt von zw\u00f6lf bis zwanzig?", "von zw\u00f6lf bis zwanzig fehlen acht",
                           "ist sieben gr\u00f6\u00dfer, kleiner oder gleich zw\u00f6lf?",
                           "welche Zahl kommt vor zw\u00f6lf?", "zwischen sieben und neun liegt acht",
                           "ordne die Zahlen von der kleinsten zur gr\u00f6\u00dften: drei, zw\u00f6lf und sieben",
                           "an den roten Strich geh\u00f6rt zw\u00f6lf",
                           "schreib in Ziffern: ein Zehner und sieben Einer",
                           "schreib in Buchstaben die Zahl, die du im Bild siehst", "leg die Zahl siebzehn am Abakus",
                           "siebzehn: in Ziffern eins, sieben", "super!"}},
        LanguageSentences{Language::French,
                          {"sept plus combien \u00e9gale quinze ?", "quinze moins huit \u00e9gale sept",
                           "combien manque-t-il de douze \u00e0 vingt ?", "de douze \u00e0 vingt, il manque huit",
                           "sept est plus grand, plus petit ou \u00e9gal \u00e0 douze ?",
                           "quel nombre vient avant douze ?", "entre sept et neuf, il y a huit",
                           "range les nombres du plus petit au plus grand : trois, douze et sept",
                           "sur le trait rouge va douze", "\u00e9cris en chiffres : une dizaine et sept unit\u00e9s",
                           "\u00e9cris en lettres le nombre que tu vois dans le dessin",
                           "forme le nombre dix-sept sur le boulier", "dix-sept : en chiffres un, sept", "bravo !"}},
        LanguageSentences{
            Language::Slovene,
            {"sedem plus koliko je petnajst?", "petnajst minus osem je sedem",
             "koliko potrebuje\u0161 od dvanajst do dvajset?", "od dvanajst do dvajset potrebuje\u0161 \u0161e osem",
             "je sedem ve\u010dje, manj\u0161e ali enako dvanajst?",
             "katero \u0161tevilo je pred \u0161tevilom dvanajst?", "med \u0161teviloma sedem in devet je osem",
             "razvrsti \u0161tevila od najmanj\u0161ega do najve\u010djega: tri, dvanajst in sedem",
             "na rde\u010do \u010drtico spada dvanajst", "napi\u0161i s \u0161tevkami: ena desetica in sedem enic",
             "napi\u0161i z besedo \u0161tevilo, ki ga vidi\u0161 na sliki", "sestavi \u0161tevilo sedemnajst na abaku",
             "sedemnajst: s \u0161tevkami ena, sedem", "bravo!"}}),
    [](const auto& info) { return std::string(numbers::languageCode(info.param.language)); });

TEST(SpokenPseudoLanguageTest, EveryQuestionSaysATranslatedPhrase)
{
    // Wraps each text it translates in an opening and a closing mark, so a text that bypasses
    // translation can be told by their absence.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // The marks enter the phrases at this call, while the translator is installed. It can be
    // removed straight after, as the questions below are built from the phrases alone.
    const SpokenPhrases phrases = spokenPhrases(Language::Italian);
    QCoreApplication::removeTranslator(&marking);
    for (const auto& [family, question] : questions()) {
        const QString said = QString::fromStdString(question(phrases));
        EXPECT_TRUE(said.contains(kPseudoOpen)) << family << ": " << said.toStdString();
        // An uneven count would mean a marked phrase had been cut or had lost one of its ends
        // while the sentence was put together.
        EXPECT_EQ(said.count(kPseudoOpen), said.count(kPseudoClose)) << family;
    }
    // A phrase left out of the translation would keep its Italian in every language.
    const SpokenPhrases& italian = numbers::italianPhrases();
    // Walks the phrases through pointers to members, so those that no question above uses are
    // checked too. Each must be the built-in Italian text wrapped exactly once, "bravo!" for
    // instance between one opening and one closing mark.
    for (std::string SpokenPhrases::*phrase : numbers::kEveryPhrase)
        EXPECT_EQ(phrases.*phrase, kPseudoOpen.toStdString() + italian.*phrase + kPseudoClose.toStdString());
}

}   // namespace
}   // namespace zelmora::testing
