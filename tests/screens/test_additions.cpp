// SPDX-License-Identifier: GPL-3.0-or-later
// The addition drills Form21, Form23, Form24 and Form25: what each draws and asks, with the
// extremes of every draw, the three exercise types, and the worksheet kind Form21 prints.
#include "exercises/arithmetic/ArithmeticDrill.h"
#include "screens/ArithmeticFixture.h"

using namespace zelmora;
using namespace zelmora::testing;

namespace {

// Runs the four addition screens through a table of scripted draws, one test for each row, then
// checks by hand what the table leaves out: the check marks of the type menu and the kind of
// worksheet printed. Values are queued before the screen or menu item that uses them, because an
// exercise is drawn at once when either is opened or chosen. A sum needs only the draws of its
// numbers; the other two types need one more, which comes last and picks the form.
class AdditionDrillTest : public ArithmeticFixture, public ::testing::WithParamInterface<DrillCase> {};

TEST_P(AdditionDrillTest, PosesChecksAndSolves)
{
    runDrillCase(GetParam());
}

// The form draws: trova un addendo v (1 second addend missing, 2 first), misti w (1 sum, 2, 3).
const double kV1 = slot(1, 2, 1), kV2 = slot(2, 2, 1);
// Each constant is a raw random value that lands on the wanted result: slot(2, 3, 1) makes Int(r *
// 3) + 1 equal 2.
const double kW1 = slot(1, 3, 1), kW2 = slot(2, 3, 1), kW3 = slot(3, 3, 1);

// A row holds the screen, the type's menu item (nullptr keeps the type at start), the draws, the
// text asked, the answer typed, the text solved and the sum. Form21 draws the sum and takes the
// second addend below it: 12 and 5 give 7 + 5, and the highest draws give 20 and 19, so 1 + 19.
// When the first addend is missing the two change places, 5 + 7, so the drawn second addend is
// still the answer. In Form25 k sets the sum, 10 + k, and p moves units across: k = 10 gives 10 +
// 10 or 19 + 1.
INSTANTIATE_TEST_SUITE_P(
    Screens, AdditionDrillTest,
    ::testing::Values(
        // Form21: the sum from 4 to 20, then the second addend.
        DrillCase{"Form21", nullptr, {slot(12, 17, 4), slot(5, 12)}, "·7·+··5·=·_________", "12", "·7·+··5·=··12", 12},
        DrillCase{"Form21", nullptr, {kLowest, kLowest}, "·4·+··0·=·_________", "4", "·4·+··0·=··4", 4},
        DrillCase{"Form21", nullptr, {kHighest, kHighest}, "·1·+··19·=·_________", "20", "·1·+··19·=··20", 20},
        DrillCase{"Form21",
                  "mnuaddendo",
                  {slot(12, 17, 4), slot(5, 12), kV1},
                  "·7·+·________·=··12",
                  "5",
                  "·7·+··5·=··12",
                  12},
        DrillCase{"Form21",
                  "mnuaddendo",
                  {slot(12, 17, 4), slot(5, 12), kV2},
                  "·________·+··7·=··12",
                  "5",
                  "·5·+··7·=··12",
                  12},
        DrillCase{"Form21",
                  "mnuMisti",
                  {slot(12, 17, 4), slot(5, 12), kW1},
                  "·7·+··5·=·_________",
                  "12",
                  "·7·+··5·=··12",
                  12},
        DrillCase{
            "Form21", "mnuMisti", {slot(12, 17, 4), slot(5, 12), kW2}, "·7·+·________·=··12", "5", "·7·+··5·=··12", 12},
        DrillCase{"Form21",
                  "mnuMisti",
                  {slot(12, 17, 4), slot(5, 12), kW3},
                  "·________·+··7·=··12",
                  "5",
                  "·5·+··7·=··12",
                  12},
        DrillCase{"Form21", "mnusomma", {kHighest, kLowest}, "·20·+··0·=·_________", "20", "·20·+··0·=··20", 20},
        // Form23: the second addend, then the first, each from 0 to 10; 0 + 0 takes any text.
        DrillCase{"Form23", nullptr, {kLowest, kLowest}, "·0·+··0·=·_________", "?", "·0·+··0·=··0", 0},
        DrillCase{"Form23", nullptr, {kHighest, kHighest}, "·10·+··10·=·_________", "20", "·10·+··10·=··20", 20},
        DrillCase{"Form23", nullptr, {slot(3, 11), slot(8, 11)}, "·8·+··3·=·_________", "11", "·8·+··3·=··11", 11},
        DrillCase{"Form23", "mnuaddendo", {kLowest, kHighest, kV2}, "·________·+··10·=··10", "0", "·0·+··10·=··10", 10},
        // Form24: the first addend is 10.
        DrillCase{"Form24", nullptr, {kLowest}, "·10·+··0·=·_________", "10", "·10·+··0·=··10", 10},
        DrillCase{"Form24", nullptr, {kHighest}, "·10·+··10·=·_________", "20", "·10·+··10·=··20", 20},
        DrillCase{"Form24", "mnuaddendo", {slot(5, 11), kV2}, "·________·+··10·=··15", "5", "·5·+··10·=··15", 15},
        // Form25: k, then p; k = 0 still draws p.
        DrillCase{"Form25", nullptr, {kLowest, kHighest}, "·10·+··0·=·_________", "10", "·10·+··0·=··10", 10},
        DrillCase{"Form25", "mnuaddendo", {kLowest, kLowest, kV1}, "·10·+·________·=··10", "0", "·10·+··0·=··10", 10},
        DrillCase{"Form25", nullptr, {kHighest, kHighest}, "·19·+··1·=·_________", "20", "·19·+··1·=··20", 20},
        DrillCase{"Form25", nullptr, {kHighest, kLowest}, "·10·+··10·=·_________", "20", "·10·+··10·=··20", 20}));

TEST_F(ArithmeticFixture, AdditionTypeItemsCarryOneCheckMark)
{
    openWith(QStringLiteral("Form23"), anyExercise(QStringLiteral("Form23")));
    const QStringList items{"mnusomma", "mnuaddendo", "mnuMisti"};
    // The sum is the type at start, before an item has been chosen.
    EXPECT_TRUE(action(items[0])->isChecked());
    // Each choice draws an exercise of its type at once: the form's draw comes after the addends.
    const std::vector<std::pair<int, std::vector<double>>> choices{{2, {kLowest, kLowest, kLowest}},
                                                                   {1, {kLowest, kLowest, kLowest}},
                                                                   {0, {kLowest, kLowest}},
                                                                   {0, {kLowest, kLowest}}};
    // The last choice repeats the one before it: choosing the type already in use must still draw
    // a new exercise and keep its mark.
    for (const auto& [chosen, draws] : choices) {
        queueExercise(draws);
        trigger(items[chosen]);
        // All three items are looked at after each choice, so a mark left on the earlier type
        // fails as surely as one missing from the new type.
        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ(action(items[i])->isChecked(), i == chosen) << chosen << " " << i;
        // Nothing may be left over: a remaining value would mean the choice drew no exercise, or
        // skipped the draw of the form.
        EXPECT_EQ(random.remaining(), 0u) << items[chosen].toStdString();
    }
}

TEST_F(ArithmeticFixture, Form21PrintsKindFiveForSumsAndSixForTheOtherTypes)
{
    const QString print = QStringLiteral("mnustampa");
    const std::vector<std::tuple<const char*, std::vector<double>, int>> choices{
        {nullptr, {kLowest, kLowest}, 5},
        {"mnuMisti", {kLowest, kLowest, kLowest}, 6},
        {"mnuaddendo", {kLowest, kLowest, kLowest}, 6},
        {"mnusomma", {kLowest, kLowest}, 5},
    };
    // Form21 is unloaded and opened afresh for each case, so the type chosen in one cannot decide
    // the kind printed in the next.
    for (const auto& [item, draws, kind] : choices) {
        app->nav().unload(QStringLiteral("Form21"));
        settle();
        openWith(QStringLiteral("Form21"), anyExercise(QStringLiteral("Form21")));
        // Without an item the page prints as it opened, which shows that kind 5 needs no choice
        // from the menu; the mnusomma case then gets the same 5 by choosing the sum.
        if (item) {
            queueExercise(draws);
            trigger(QString::fromLatin1(item));
        }
        EXPECT_EQ(printedKind(print), kind) << (item ? item : "at start");
    }
}

}   // namespace
