// SPDX-License-Identifier: GPL-3.0-or-later
// Every draw of every screen and every sheet under the class's choice: with the defaults the same
// questions from the same random values as before the choice existed; with the numbers up to 10 no
// number past 10 (but on the screens that keep their range); with a choice of facts only the facts
// it admits.
#include "exercises/arithmetic/AdditionLogic.h"
#include "exercises/arithmetic/Compose20Logic.h"
#include "exercises/arithmetic/SubtractionLogic.h"
#include "exercises/models/NumberBarsLogic.h"
#include "exercises/models/NumberLineLogic.h"
#include "exercises/order/OrderLogic.h"
#include "exercises/representation/RepresentationLogic.h"
#include "random/SheetRandom.h"
#include "support/SeededRandom.h"
#include "support/TextChecksum.h"
#include "worksheets/generators/PictureSheetNumbers.h"
#include "worksheets/generators/SheetCode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {
namespace {

using namespace arithmetic;

// Hands on the values of another source and counts them.
class CountingRandom final : public Random {
public:
    // Holds a reference and not a copy: the source must outlive this object, and each value taken
    // here moves the source on.
    explicit CountingRandom(Random& source) : source_(source) {}
    double next() override
    {
        // Counts requests for values, so a draw that tries again raises the count even when its
        // text stays the same.
        ++count_;
        return source_.next();
    }
    // Left empty, so a call neither restarts the source nor clears the count, and the sequence
    // runs on from the one seed.
    void reseed() override {}
    int count() const { return count_; }

private:
    Random& source_;
    int count_ = 0;
};

using zelmora::test_support::fnv1a;

// Puts the question, the result, the solution, the number and both spoken forms into one line. The
// checksums of the addition and subtraction screens in kBefore are taken over these lines, so a
// change of field order or separator changes them too.
std::string shown(const ArithmeticExercise& e)
{
    return e.question + "|" + std::to_string(e.risultato) + "|" + e.soluzione + "|" + std::to_string(e.numero) + "|"
           + numbers::spokenOperation(e.spoken) + "|" + numbers::spokenOperation(e.spokenSolved) + "\n";
}

std::string lineSeries(models::NumberLineSeries& series, Random& random, int limite)
{
    // Plays a whole series on an object that the caller keeps: start opens a new series, then each
    // asked number is counted as right until kRightPerSeries is reached. The text begins with the
    // first number of the line and the reference number, as "start:reference", followed by the
    // numbers asked.
    series.start(random, limite);
    std::string text = std::to_string(series.inizio()) + ":" + std::to_string(series.numberOf(series.reference()));
    for (int k = 0; k < models::NumberLineSeries::kRightPerSeries; ++k) {
        text += " " + std::to_string(series.numberOf(series.askNext(random)));
        series.countRight();
    }
    return text + ",";
}

// One generator of a screen: what one question shows, as text, for the class's choice.
using Question = std::function<std::string(Random&, const Percorso&)>;

struct ScreenDraw {
    // Null for the additions and subtractions; the tests then take the name from the row of
    // kBefore with the same index.
    const char* name;
    Question question;
};

// The order is tied to kBefore, whose first twelve rows are Form21, Form23, Form24 and Form25 with
// three types each. Moving a set here would compare it with another screen's checksum.
const AdditionSet* const kAdditionSets[] = {&kAnyAddends, &kAddendsWithinTen, &kTenPlusAddend, &kAddendFromTen};
const char* const kAdditionScreens[] = {"Form21", "Form23", "Form24", "Form25"};
// Likewise in the order of the rows Form22, Form26 and Form27.
const SubtractionSet* const kSubtractionSets[] = {&kAnySubtraction, &kSubtrahendWithinTen, &kSubtrahendFromTen};
const char* const kSubtractionScreens[] = {"Form22", "Form26", "Form27"};

// Every screen's draw, named as the table of expected values below names it.
std::vector<ScreenDraw> screenDraws()
{
    // The tests pair draws and rows of kBefore by index alone: 4 sets by 3 types give 12
    // additions, 3 sets by 2 kinds give 6 subtractions, and 14 named draws follow, 32 in all. A
    // new draw needs its row at the same place.
    std::vector<ScreenDraw> draws;
    // The set is the outer loop and the type the inner one: set 1 with type 2 lands at index 1 * 3
    // + 1 = 4, the row "Form23 type 2". The lambdas capture i and type by value because they run
    // after the loops have ended.
    for (int i = 0; i < 4; ++i)
        for (int type = 1; type <= 3; ++type)
            draws.push_back({nullptr, [i, type](Random& r, const Percorso& p) {
                                 return shown(newAddition(r, *kAdditionSets[i], type, p));
                             }});
    // True comes first, since in kBefore the "difference" row of each form stands before its "any
    // term" row.
    for (int i = 0; i < 3; ++i)
        for (const bool trovaResto : {true, false})
            draws.push_back({nullptr, [i, trovaResto](Random& r, const Percorso& p) {
                                 return shown(newSubtraction(r, *kSubtractionSets[i], trovaResto, p));
                             }});
    // The previous addend lives inside the closure, hence mutable: each question passes its addend
    // on to the next, and 0 stands for none before the first. The questions of one draw therefore
    // depend on the order in which they are asked.
    draws.push_back({"Form20", [previous = 0](Random& r, const Percorso& p) mutable {
                         const int target = composeTarget(p.limite);
                         const int a = drawAddendo(r, previous, target);
                         previous = a;
                         // Both the question and its solved form enter the text, so a change in
                         // either shows in the checksum.
                         return compose20Question(a, target) + compose20Solved(a, target) + "\n";
                     }});
    using representation::NumberRange;
    // The init capture copies the range into the lambda, which outlives the list of pairs. The
    // names are string literals and may be kept as bare pointers.
    for (const auto& [name, range] : {std::pair{"build drawing", representation::kBuildDrawingRange},
                                      std::pair{"build abacus", representation::kBuildAbacusRange},
                                      std::pair{"shown number", representation::kShownNumberRange}})
        draws.push_back({name, [range = range](Random& r, const Percorso& p) {
                             return std::to_string(representation::drawNumero(r, range, p.limite)) + ",";
                         }});
    draws.push_back({"Form10", [](Random& r, const Percorso& p) {
                         const order::Confronto c = order::drawConfronto(r, p.limite);
                         return std::to_string(c.primoNumero) + " " + std::to_string(c.secondoNumero) + " "
                                + std::to_string(c.segnoGiusto) + ",";
                     }});
    for (const auto& [name, kind] :
         {std::pair{"Form12", order::Vicino::InMezzo}, std::pair{"Form13", order::Vicino::Successivo},
          std::pair{"Form14", order::Vicino::Precedente}})
        draws.push_back({name, [kind = kind](Random& r, const Percorso& p) {
                             const int n = order::drawVicino(kind, r, p.limite);
                             // Writes the answer beside the question, so the limit is tested on
                             // the neighbours shown as well as on the number to be found.
                             return order::domandaVicino(kind, n) + "=" + std::to_string(n) + ",";
                         }});
    // Starts with rows of 3 numbers, and the count is kept in the closure from one question to the
    // next.
    draws.push_back({"Form11", [quanti = 3](Random& r, const Percorso& p) mutable {
                         std::string text;
                         for (const int v : order::drawNumeriDaOrdinare(r, quanti, p.limite))
                             text += std::to_string(v) + " ";
                         // Grows the row by one number per question and goes back to kMinQuanti
                         // after kMaxQuanti. That is why 60 questions take 330 values in kBefore,
                         // 5.5 on average, and not a fixed number each.
                         quanti = quanti == order::kMaxQuanti ? order::kMinQuanti : quanti + 1;
                         return text + ",";
                     }});
    for (const auto& [name, kinds] :
         {std::pair{"bars one kind", models::BarKindDraw{1, 1}}, std::pair{"bars two kinds", models::BarKindDraw{2, 2}},
          std::pair{"bars three kinds", models::BarKindDraw{3, 1}}})
        draws.push_back({name, [kinds = kinds](Random& r, const Percorso& p) {
                             // The solved line has to be in the text: the test of the facts reads
                             // its operations from there.
                             const models::BarExercise e = models::drawBarExercise(r, kinds, p);
                             return e.n1 + " " + e.n2 + " " + e.n3 + " " + std::to_string(e.risultato) + " "
                                    + e.solvedLine + " " + models::spokenBars(e, false) + ",";
                         }});
    // One question here is a whole series, so sixty of them take 408 values. The series object
    // stays in the closure and is started again for each.
    draws.push_back({"Form18", [series = models::NumberLineSeries(21, false)](Random& r, const Percorso& p) mutable {
                         return lineSeries(series, r, p.limite);
                     }});
    draws.push_back({"Form19", [series = models::NumberLineSeries(11, true)](Random& r, const Percorso& p) mutable {
                         return lineSeries(series, r, p.limite);
                     }});
    return draws;
}

struct Expected {
    const char* name;
    int values;   // r values taken by 60 questions
    // One checksum over the sixty texts joined in order. A mismatch tells that something in the
    // screen's texts or their order changed, not which question.
    std::uint64_t questions;
};

// Sixty questions of each screen from SheetRandom(2026), as the program drew them before the class
// could choose its range and facts: the number of random values taken and a checksum of the texts.
constexpr Expected kBefore[] = {
    {"Form21 type 1", 120, 0x19541257649B36C0ull},
    {"Form21 type 2", 180, 0x94F259A632BFE9E7ull},
    {"Form21 type 3", 180, 0x687E9FB41F5A3289ull},
    {"Form23 type 1", 120, 0x035E2178EEB50281ull},
    {"Form23 type 2", 180, 0x058AB82CFA44980Full},
    {"Form23 type 3", 180, 0x7F3B13D3B147F9CBull},
    {"Form24 type 1", 60, 0x18103F84ED3AA5DDull},
    {"Form24 type 2", 120, 0xC14C6D5F784397B5ull},
    {"Form24 type 3", 120, 0x6D74C30F26003865ull},
    {"Form25 type 1", 120, 0x31A48629DBE93B8Cull},
    {"Form25 type 2", 180, 0x742DA17EAF41863Eull},
    {"Form25 type 3", 180, 0xC1FAB8C13C64662Bull},
    {"Form22 difference", 120, 0x93CEC12630C63A10ull},
    {"Form22 any term", 180, 0xD53EB7EC3A96183Dull},
    {"Form26 difference", 120, 0x5BCB87482A281370ull},
    {"Form26 any term", 180, 0x0A150D1839FA1743ull},
    {"Form27 difference", 120, 0x065077AEA15D0D01ull},
    {"Form27 any term", 180, 0x2E96B7E6FBDC2056ull},
    {"Form20", 60, 0xA4A552E186ED3F8Aull},
    {"build drawing", 60, 0x4C3DC6B9D1B2ED22ull},
    {"build abacus", 60, 0xB3162A210A17E3B2ull},
    {"shown number", 60, 0x04B97E395E80EC60ull},
    {"Form10", 120, 0xDA495CE39EFC546Cull},
    {"Form12", 60, 0x8A2A5E01FFABF529ull},
    {"Form13", 60, 0xD985AC664BFF766Full},
    {"Form14", 60, 0x7254372C7B6EEF2Eull},
    {"Form11", 330, 0x1AB936179A07DA02ull},
    {"bars one kind", 120, 0x8684504CDCFCA29Aull},
    {"bars two kinds", 180, 0x05F2579421AC76C0ull},
    {"bars three kinds", 180, 0xA6DD824F49CDFA30ull},
    {"Form18", 408, 0xFB9363B169EF1254ull},
    {"Form19", 556, 0x569EF9D5EE8FC69Dull},
};

TEST(PercorsoDraws, WithTheDefaultsEveryScreenDrawsAsBeforeFromTheSameValues)
{
    std::vector<ScreenDraw> draws = screenDraws();
    // Must stop the test on a mismatch: the loop reads kBefore at the index of each draw and would
    // run past its end if there were more draws than rows.
    ASSERT_EQ(draws.size(), std::size(kBefore));
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const Expected& expected = kBefore[i];
        // Streaming or comparing a null name is avoided here; for the unnamed draws only their
        // position links them to the row.
        if (draws[i].name) {
            ASSERT_STREQ(draws[i].name, expected.name);
        }
        // A fresh source for each screen, so a screen that takes more or fewer values cannot shift
        // the results of those after it.
        SheetRandom source(2026);
        CountingRandom random(source);
        std::string all;
        // The sixty questions share one running source and the closure's own state, so one extra
        // value taken early changes the questions that follow.
        for (int q = 0; q < 60; ++q) all += draws[i].question(random, Percorso{});
        // The count stands beside the checksum because a value taken after the last text was made
        // would leave all the texts as they were.
        EXPECT_EQ(random.count(), expected.values) << expected.name;
        EXPECT_EQ(fnv1a(all), expected.questions) << expected.name;
    }
}

// Every whole number written in a text.
std::vector<int> numbersIn(const std::string& text)
{
    std::vector<int> numbers;
    // Collects runs of digits and treats everything else as a separator: "7 + 5 = 12" gives 7, 5
    // and 12. A minus sign is skipped too, so "-3" counts as 3.
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        int n = 0;
        // Builds the number digit by digit, 12 as 10 * 1 + 2, and leaves i on the first character
        // after the run.
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) n = 10 * n + (text[i] - '0');
        numbers.push_back(n);
    }
    return numbers;
}

// The screens whose subject is the numbers from 10 to 20: they keep them (ScreenRow::keepsRange).
bool keepsRange(const std::string& name)
{
    // Compares beginnings only, because the names in kBefore go on with the type, as in "Form24
    // type 1".
    return name.starts_with("Form24") || name.starts_with("Form25") || name.starts_with("Form27");
}

TEST(PercorsoDraws, UpToTenNoScreenAsksOrExpectsANumberPastTen)
{
    // Built once for all three choices of facts, so the closures that remember something carry it
    // from one choice to the next.
    std::vector<ScreenDraw> draws = screenDraws();
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const std::string name = kBefore[i].name;
        if (keepsRange(name)) continue;
        for (const Fatti fatti : {Fatti::Tutti, Fatti::SenzaPassaggio, Fatti::ConPassaggio}) {
            // The seed depends on the screen's index alone, so each choice of facts starts from
            // the same values and a failure can be repeated.
            SeededRandom random(static_cast<std::uint32_t>(i) + 1);
            int largest = 0;
            for (int q = 0; q < 200; ++q) {
                const std::string text = draws[i].question(random, {10, fatti});
                // The maximum is kept over all 200 questions, so a single number past ten anywhere
                // is enough to fail the screen.
                for (const int n : numbersIn(text)) largest = std::max(largest, n);
            }
            EXPECT_LE(largest, 10) << name;
            // The draws still cover the range: 10 comes up (the ordering rows, the lines and the
            // abacus reach it too).
            EXPECT_EQ(largest, 10) << name;
        }
    }
}

// The additions a + b = c and subtractions m - s = d written in a text.
struct Written {
    std::vector<std::array<int, 3>> additions;
    std::vector<std::array<int, 3>> subtractions;
};

Written operationsIn(const std::string& text)
{
    Written written;
    // Digits are needed in all the places, so a question with a gap is passed over and only solved
    // operations are read. A chain such as 3 + 4 + 5 = 12 would be read as 4 + 5 = 12 and then
    // fail as a false sum. Being static, the expression is compiled once.
    static const std::regex operation(R"(([0-9]+) *([-+]) *([0-9]+) *= *([0-9]+))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), operation); it != std::sregex_iterator(); ++it) {
        // Group 2 is the sign, which decides the list below, so the three numbers are groups 1, 3
        // and 4.
        const std::array<int, 3> terms{std::stoi((*it)[1]), std::stoi((*it)[3]), std::stoi((*it)[4])};
        ((*it)[2] == "+" ? written.additions : written.subtractions).push_back(terms);
    }
    return written;
}

// Whether a written operation crosses the ten; every one must be a true sum or difference.
bool crosses(const std::array<int, 3>& t, bool addition)
{
    // A failure here is reported in the running test, and the function still returns its answer.
    // It has to be EXPECT: the ASSERT macros return without a value and do not compile in a
    // function that returns bool.
    EXPECT_EQ(addition ? t[0] + t[1] : t[0] - t[1], t[2]);
    return addition ? additionCrossesTen(t[0], t[1]) : subtractionCrossesTen(t[0], t[1]);
}

// Counts the operations of `text` that cross the ten and those that do not.
void countFacts(const std::string& text, int& crossing, int& notCrossing)
{
    const Written written = operationsIn(text);
    // The conditional yields the counter itself, and the increment acts on the one chosen. Neither
    // counter is reset, so callers can add up many texts and must begin at 0 themselves.
    for (const auto& t : written.additions) (crosses(t, true) ? crossing : notCrossing)++;
    for (const auto& t : written.subtractions) (crosses(t, false) ? crossing : notCrossing)++;
}

TEST(PercorsoDraws, TheFactsOfEveryAdditionAndSubtractionScreenFollowTheChoice)
{
    // The screens of additions and subtractions and the bars; Form24 and Form25 have no fact that
    // crosses the ten, nor has Form27 (20 - 15 undoes 15 + 5).
    std::vector<ScreenDraw> draws = screenDraws();
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const std::string name = kBefore[i].name;
        const bool arithmetic = name.starts_with("Form2") || name.starts_with("bars");
        // The prefix "Form2" also takes in Form20, which has no choice of facts to follow here and
        // is left out by name.
        if (!arithmetic || name == "Form20") continue;
        const bool canCross = !keepsRange(name);
        for (const int limite : {20, 10}) {
            for (const Fatti fatti : {Fatti::SenzaPassaggio, Fatti::ConPassaggio}) {
                SeededRandom random(static_cast<std::uint32_t>(i) + 100);
                int crossing = 0;
                int notCrossing = 0;
                for (int q = 0; q < 120; ++q)
                    countFacts(draws[i].question(random, {limite, fatti}), crossing, notCrossing);
                // Without enough operations found, the checks below could hold for an empty count;
                // with 120 questions, more than 100 must have been read.
                ASSERT_GT(crossing + notCrossing, 100) << name;
                // Only crossing facts where the screen has some; within 10 there are none, and the
                // screen falls back on every fact of its range.
                const bool onlyCrossing = fatti == Fatti::ConPassaggio && canCross && limite == 20;
                // Set when crossing facts are asked for but cannot be had, either because the
                // limit is 10 or because the screen has none.
                const bool fallsBack = fatti == Fatti::ConPassaggio && !onlyCrossing;
                // Compares two truths, so it fails both when a crossing fact appears where none
                // may and when none appears where some must. Form21 up to 20 with ConPassaggio
                // expects some; with SenzaPassaggio, or up to 10, it expects none. Form24 expects
                // none in each of the four combinations.
                EXPECT_EQ(crossing == 0,
                          fatti == Fatti::SenzaPassaggio || (fallsBack && limite == 10) || (fallsBack && !canCross))
                    << name << " " << limite;
                // In all the other cases at least one fact that does not cross must turn up, which
                // also shows that the fallback gives questions.
                EXPECT_EQ(notCrossing == 0, onlyCrossing) << name << " " << limite;
            }
        }
    }
}

// --- the worksheets ------------------------------------------------------------------------------

std::string wholeSheet(const worksheets::SheetRecipe& recipe)
{
    // Picture 0 means a written sheet chosen by tipoScheda. The text and its correction are
    // joined, so a number past the limit is found in the answers too.
    if (recipe.picture == 0) {
        const worksheets::Sheet sheet = worksheets::generateSheet(recipe);
        return sheet.testo + "\n" + sheet.correzione;
    }
    // For a picture sheet the numbers are drawn straight from the recipe's seed and written out
    // with blanks between them. Pictures 1 and 2 share one draw, 3 gives the value of each abacus,
    // and higher ones use the numbers to be drawn.
    SheetRandom random(recipe.seed);
    std::string text;
    const int limite = recipe.percorso.limite;
    if (recipe.picture <= 2)
        for (const int n : worksheets::ottoNumeriDiversi(random, limite)) text += std::to_string(n) + " ";
    else if (recipe.picture == 3)
        for (const worksheets::AbacusBeads b : worksheets::ottoAbachi(random, limite))
            text += std::to_string(b.value()) + " ";
    else
        for (const int n : worksheets::ottoNumeriDaDisegnare(random, limite)) text += std::to_string(n) + " ";
    return text;
}

TEST(PercorsoDraws, UpToTenNoSheetShowsANumberPastTen)
{
    std::vector<worksheets::SheetRecipe> recipes;
    for (const int kind : worksheets::sheetKinds()) recipes.push_back({.tipoScheda = kind, .righe = 25, .colonne = 6});
    for (int picture = 1; picture <= 4; ++picture) recipes.push_back({.picture = picture});
    // Taken by value, because the choice and the seed are overwritten below while the list keeps
    // its recipes.
    for (worksheets::SheetRecipe recipe : recipes) {
        for (const Fatti fatti : {Fatti::Tutti, Fatti::SenzaPassaggio, Fatti::ConPassaggio}) {
            recipe.percorso = {10, fatti};
            int largest = 0;
            for (std::uint32_t seed = 0; seed < 12; ++seed) {
                // Twelve fixed seeds, 0, 7919, 15838 and so on to 87109. They are the same for
                // each sheet and choice, so a failure comes back on the next run.
                recipe.seed = seed * 7919;
                const std::string text = wholeSheet(recipe);
                // Picture sheets in numbers; the ordering sheet of 14 reads its row count nowhere.
                for (const int n : numbersIn(text)) largest = std::max(largest, n);
            }
            EXPECT_LE(largest, 10) << recipe.picture << " " << recipe.tipoScheda;
            // The largest number is taken over all twelve seeds, so a single sheet may stay below
            // ten, but the twelve together must reach it.
            EXPECT_EQ(largest, 10) << recipe.picture << " " << recipe.tipoScheda;
        }
    }
    // The limit must reach the fixed wording as well as the drawn numbers: the text of sheet 2 has
    // to name 10 as the total.
    EXPECT_NE(worksheets::generateSheet({.tipoScheda = 2, .percorso = {10, Fatti::Tutti}}).testo.find("COMPONI IL 10"),
              std::string::npos);
}

TEST(PercorsoDraws, TheFactsOfTheAdditionAndSubtractionSheetsFollowTheChoice)
{
    // All four kinds can give crossing facts up to 20, so no exception like canCross is needed
    // here.
    for (const int kind : {5, 6, 26, 28}) {
        for (const int limite : {20, 10}) {
            for (const Fatti fatti : {Fatti::SenzaPassaggio, Fatti::ConPassaggio}) {
                int crossing = 0;
                int notCrossing = 0;
                // The operations are read from the correction, where the results are filled in,
                // and both counters run on over the five seeds.
                for (std::uint32_t seed = 0; seed < 5; ++seed)
                    countFacts(
                        worksheets::generateSheet(
                            {.tipoScheda = kind, .righe = 25, .colonne = 6, .seed = seed, .percorso = {limite, fatti}})
                            .correzione,
                        crossing, notCrossing);
                // Five sheets of 25 rows and 6 columns make 750 operations, one for each cell. An
                // exact count shows that the expression missed none, so the two checks below speak
                // for the whole sheet.
                ASSERT_EQ(crossing + notCrossing, 5 * 25 * 6) << kind;
                // Within 10 no fact crosses: the sheet falls back on every fact of its range.
                const bool onlyCrossing = fatti == Fatti::ConPassaggio && limite == 20;
                // Up to 20 with ConPassaggio some facts must cross; in the other three
                // combinations none may.
                EXPECT_EQ(crossing == 0, !onlyCrossing) << kind << " " << limite;
                // The counterpart: up to 20 with ConPassaggio all 750 must cross, and otherwise
                // the facts that do not cross fill the sheet.
                EXPECT_EQ(notCrossing == 0, onlyCrossing) << kind << " " << limite;
            }
        }
    }
}

}   // namespace
}   // namespace zelmora
