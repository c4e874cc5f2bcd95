// SPDX-License-Identifier: GPL-3.0-or-later
// What the voice says for every family of exercises, at both ends of the numbers each one uses,
// and the agreement of the words: "una decina", "due decine", "un'unità", "sette unità".
#include "exercises/arithmetic/AdditionLogic.h"
#include "exercises/arithmetic/SubtractionLogic.h"
#include "exercises/models/NumberBarsLogic.h"
#include "numbers/SpokenArithmetic.h"
#include "numbers/SpokenNumbers.h"
#include "numbers/SpokenOrder.h"
#include "numbers/SpokenRepresentation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zelmora::numbers;

namespace {

// said is already spoken when the list is built, so the whole table is computed before the first
// comparison.
struct Case {
    std::string said;
    std::string expected;
};

void expectAll(const std::vector<Case>& cases)
{
    // EXPECT_EQ lets the remaining cases run after a failure. The reported line is the same for
    // each case, so the two sentences in the message are what tells them apart.
    for (const Case& c : cases) EXPECT_EQ(c.said, c.expected);
}

}   // namespace

// ofTheNumber() follows withArticle() case by case: "lo zero" and "dello zero", "l'otto" and
// "dell'otto", "il dodici" and "del dodici". A change to the choice of article has to reach both.
TEST(SpokenNumbersTest, WordsArticlesAndAgreement)
{
    // 17 splits into one ten and seven units, 10 and 20 name no units, and 0 still says "zero
    // unità" because nothing else would be left. spokenDigits() reads digit by digit, so 20 is
    // "due, zero". In a list only the last number is joined by "e", and a single one stands alone.
    expectAll({
        {spokenNumber(0), "zero"},
        {spokenNumber(1), "uno"},
        {spokenNumber(10), "dieci"},
        {spokenNumber(11), "undici"},
        {spokenNumber(17), "diciassette"},
        {spokenNumber(20), "venti"},
        // The article elides before a vowel; zero takes "lo".
        {withArticle(0), "lo zero"},
        {withArticle(1), "l'uno"},
        {withArticle(8), "l'otto"},
        {withArticle(11), "l'undici"},
        {withArticle(12), "il dodici"},
        {withArticle(20), "il venti"},
        {ofTheNumber(0), "dello zero"},
        {ofTheNumber(8), "dell'otto"},
        {ofTheNumber(12), "del dodici"},
        // Only the parts there are; one ten and one unit in the singular.
        {spokenTensUnits(0), "zero unit\u00e0"},
        {spokenTensUnits(1), "un'unit\u00e0"},
        {spokenTensUnits(7), "sette unit\u00e0"},
        {spokenTensUnits(10), "una decina"},
        {spokenTensUnits(11), "una decina e un'unit\u00e0"},
        {spokenTensUnits(17), "una decina e sette unit\u00e0"},
        {spokenTensUnits(20), "due decine"},
        {spokenDigits(0), "zero"},
        {spokenDigits(9), "nove"},
        {spokenDigits(10), "uno, zero"},
        {spokenDigits(20), "due, zero"},
        {spokenList({3}), "tre"},
        {spokenList({3, 12, 7}), "tre, dodici e sette"},
    });
}

// The arguments decide the kind of sentence. Without a result only the operation is read, "sette
// più otto". With a result and a term left out it becomes a question with "quanto", and with all
// three it is a statement with "fa".
TEST(SpokenArithmeticTest, OperationsWithTheAskedTermAndSolved)
{
    // A default Term marks a place left open, either the asked term or the result. It is not the
    // same as 0, which is spoken as "zero".
    const Term none;
    // spokenCompose20() counts what is missing to 20: 12 leaves 8, "mancano otto". 19 leaves 1 and
    // takes the singular "manca", while 20 leaves 0, which is plural again.
    expectAll({
        {spokenOperation(7, Operation::Plus, 8, none), "sette pi\u00f9 otto"},
        {spokenOperation(20, Operation::Minus, 3, none), "venti meno tre"},
        {spokenOperation(0, Operation::Plus, 0, none), "zero pi\u00f9 zero"},
        {spokenOperation(10, Operation::Plus, none, 20), "dieci pi\u00f9 quanto fa venti?"},
        {spokenOperation(none, Operation::Plus, 11, 11), "quanto pi\u00f9 undici fa undici?"},
        {spokenOperation(20, Operation::Minus, none, 0), "venti meno quanto fa zero?"},
        {spokenOperation(none, Operation::Minus, 10, 1), "quanto meno dieci fa uno?"},
        {spokenOperation(7, Operation::Plus, 8, 15), "sette pi\u00f9 otto fa quindici"},
        {spokenOperation(20, Operation::Minus, 3, 17), "venti meno tre fa diciassette"},
        {spokenCompose20(12, false), "quanto manca a venti partendo da dodici?"},
        {spokenCompose20(0, false), "quanto manca a venti partendo da zero?"},
        {spokenCompose20(20, false), "quanto manca a venti partendo da venti?"},
        {spokenCompose20(12, true), "da dodici a venti mancano otto"},
        {spokenCompose20(19, true), "da diciannove a venti manca uno"},
        {spokenCompose20(20, true), "da venti a venti mancano zero"},
    });
}

// The number given to spokenNeighbour() is the answer, not one the question names. After with 13
// asks what follows 12, Before with 10 asks what precedes 11, and Between with 1 names 0 and 2.
TEST(SpokenOrderTest, ComparingNeighboursOrderingAndTheLine)
{
    // An ordering question reads {3, 20, 0} as given; only the solved sentence sorts, and {3, 20,
    // 0, 3} keeps both threes. The first flag is the direction, the second asks for the solved
    // form. The question on the number line leaves the number out, since it is the answer.
    expectAll({
        {spokenComparison(7, 12, false), "sette \u00e8 maggiore, minore o uguale a dodici?"},
        {spokenComparison(7, 12, true), "sette \u00e8 minore di dodici"},
        {spokenComparison(20, 1, true), "venti \u00e8 maggiore di uno"},
        {spokenComparison(11, 11, true), "undici \u00e8 uguale a undici"},
        {spokenNeighbour(Neighbour::After, 13, false), "qual \u00e8 il numero che viene dopo il dodici?"},
        {spokenNeighbour(Neighbour::After, 1, false), "qual \u00e8 il numero che viene dopo lo zero?"},
        {spokenNeighbour(Neighbour::After, 20, true), "dopo il diciannove viene il venti"},
        {spokenNeighbour(Neighbour::Before, 10, false), "qual \u00e8 il numero che viene prima dell'undici?"},
        {spokenNeighbour(Neighbour::Before, 19, true), "prima del venti viene il diciannove"},
        {spokenNeighbour(Neighbour::Before, 1, true), "prima del due viene l'uno"},
        {spokenNeighbour(Neighbour::Between, 1, false), "qual \u00e8 il numero che sta tra lo zero e il due?"},
        {spokenNeighbour(Neighbour::Between, 19, true), "tra il diciotto e il venti c'\u00e8 il diciannove"},
        {spokenOrdering({3, 20, 0}, true, false),
         "metti in ordine i numeri dal pi\u00f9 piccolo al pi\u00f9 grande: tre, venti e zero"},
        {spokenOrdering({3, 20, 0}, false, false),
         "metti in ordine i numeri dal pi\u00f9 grande al pi\u00f9 piccolo: tre, venti e zero"},
        {spokenOrdering({3, 20, 0, 3}, true, true),
         "i numeri in ordine dal pi\u00f9 piccolo al pi\u00f9 grande: zero, tre, tre e venti"},
        {spokenOrdering({3, 20, 0}, false, true),
         "i numeri in ordine dal pi\u00f9 grande al pi\u00f9 piccolo: venti, tre e zero"},
        {spokenNumberLine(0, false), "quale numero va sulla tacca rossa?"},
        {spokenNumberLine(11, true), "sulla tacca rossa va l'undici"},
        {spokenNumberLine(20, true), "sulla tacca rossa va il venti"},
    });
}

// The second argument is the form shown and the third the form asked for. The shown form decides
// how the question names the number: Words and Digits say it, TensUnits says its parts, Drawing
// and Abacus only point to the picture.
TEST(SpokenRepresentationTest, EveryPairOfFormsTheScreensUse)
{
    using F = NumberForm;
    // The solved sentence follows the form asked for. Digits are read one by one, so 20 gives
    // "venti: in cifre due, zero"; the other forms are answered in tens and units, so 19 as a
    // drawing gives "diciannove: una decina e nove unità".
    expectAll({
        // Form7, Form8, Form9: the shown number is read.
        {spokenNumberExercise(17, F::Words, F::Digits, false), "scrivi in cifre: diciassette"},
        {spokenNumberExercise(20, F::Words, F::Digits, true), "venti: in cifre due, zero"},
        {spokenNumberExercise(1, F::Digits, F::Words, false), "scrivi in lettere: uno"},
        {spokenNumberExercise(11, F::Digits, F::Words, true), "undici: una decina e un'unit\u00e0"},
        {spokenNumberExercise(17, F::TensUnits, F::Digits, false), "scrivi in cifre: una decina e sette unit\u00e0"},
        {spokenNumberExercise(10, F::TensUnits, F::Digits, false), "scrivi in cifre: una decina"},
        {spokenNumberExercise(20, F::TensUnits, F::Digits, false), "scrivi in cifre: due decine"},
        {spokenNumberExercise(10, F::TensUnits, F::Digits, true), "dieci: in cifre uno, zero"},
        // Form1 and Form4 build the picture of the number read.
        {spokenNumberExercise(0, F::Words, F::Drawing, false), "forma il numero zero con i lunghi e le unit\u00e0"},
        {spokenNumberExercise(19, F::Words, F::Drawing, true), "diciannove: una decina e nove unit\u00e0"},
        {spokenNumberExercise(20, F::Words, F::Abacus, false), "forma il numero venti sull'abaco"},
        {spokenNumberExercise(0, F::Words, F::Abacus, true), "zero: zero unit\u00e0"},
        // Form2, Form3, Form5, Form6 read the picture: the voice does not give the number away.
        {spokenNumberExercise(17, F::Drawing, F::Words, false), "scrivi in lettere il numero che vedi nel disegno"},
        {spokenNumberExercise(1, F::Drawing, F::Digits, false), "scrivi in cifre il numero che vedi nel disegno"},
        {spokenNumberExercise(20, F::Abacus, F::Words, false), "scrivi in lettere il numero che vedi sull'abaco"},
        {spokenNumberExercise(12, F::Abacus, F::Digits, false), "scrivi in cifre il numero che vedi sull'abaco"},
        {spokenNumberExercise(20, F::Abacus, F::Digits, true), "venti: in cifre due, zero"},
    });
}

// The drills and the number bars read the same numbers they show, the blank as "quanto".
TEST(SpokenArithmeticTest, EveryFormOfTheDrillsAndTheBars)
{
    using namespace zelmora::arithmetic;
    using zelmora::models::barExercise;
    using zelmora::models::BarKind;
    using zelmora::models::spokenBars;
    // Joins the sentence of the open exercise and that of the solved one, so a case fails if their
    // numbers drift apart.
    const auto both = [](const ArithmeticExercise& e) {
        return spokenOperation(e.spoken) + " / " + spokenOperation(e.spokenSolved);
    };
    // The pairs are not always in spoken order. {11, 9} with FirstMissing puts 11 second. {10, 4}
    // with MinuendMissing has the difference 10 - 4 = 6 after the minus, and 4 becomes the result.
    // barExercise() takes the whole and the first part, so 12 and 5 leave 7 and FindWhole reads 5
    // + 7. FindFirstPart takes the second part from the whole, so 11 and 10 give 11 - 1 = 10.
    expectAll({
        {both(additionExercise({7, 8}, AdditionForm::Sum)), "sette pi\u00f9 otto / sette pi\u00f9 otto fa quindici"},
        {both(additionExercise({0, 0}, AdditionForm::Sum)), "zero pi\u00f9 zero / zero pi\u00f9 zero fa zero"},
        {both(additionExercise({10, 10}, AdditionForm::SecondMissing)),
         "dieci pi\u00f9 quanto fa venti? / dieci pi\u00f9 dieci fa venti"},
        // " ________ + 11 = 20": the shown addend comes second.
        {both(additionExercise({11, 9}, AdditionForm::FirstMissing)),
         "quanto pi\u00f9 undici fa venti? / nove pi\u00f9 undici fa venti"},
        {both(subtractionExercise({20, 3}, SubtractionForm::Difference)),
         "venti meno tre / venti meno tre fa diciassette"},
        {both(subtractionExercise({11, 10}, SubtractionForm::SubtrahendMissing)),
         "undici meno quanto fa uno? / undici meno dieci fa uno"},
        // The last two forms show the difference after the minus sign.
        {both(subtractionExercise({20, 0}, SubtractionForm::SubtrahendLast)),
         "venti meno venti / venti meno venti fa zero"},
        {both(subtractionExercise({10, 4}, SubtractionForm::MinuendMissing)),
         "quanto meno sei fa quattro? / dieci meno sei fa quattro"},
        {spokenBars(barExercise(12, 5, BarKind::FindWhole), false), "cinque pi\u00f9 sette"},
        {spokenBars(barExercise(12, 5, BarKind::FindWhole), true), "cinque pi\u00f9 sette fa dodici"},
        {spokenBars(barExercise(20, 0, BarKind::FindSecondPart), true), "venti meno zero fa venti"},
        {spokenBars(barExercise(1, 0, BarKind::FindFirstPart), false), "uno meno uno"},
        {spokenBars(barExercise(11, 10, BarKind::FindFirstPart), true), "undici meno uno fa dieci"},
    });
}
