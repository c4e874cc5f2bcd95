// SPDX-License-Identifier: GPL-3.0-or-later
// The subtraction drills Form22, Form26 and Form27: what each draws and asks, with the extremes
// of every draw, the two exercise types, and the worksheet kind they print.
#include "exercises/arithmetic/ArithmeticDrill.h"
#include "screens/ArithmeticFixture.h"

using namespace zelmora;
using namespace zelmora::testing;

namespace {

class SubtractionDrillTest : public ArithmeticFixture, public ::testing::WithParamInterface<DrillCase> {};

TEST_P(SubtractionDrillTest, PosesChecksAndSolves)
{
    runDrillCase(GetParam());
}

// The form draw of "trova un numero ": w = 1 subtrahend missing, 2 subtrahend asked last,
// 3 minuend missing.
const double kW1 = slot(1, 3, 1), kW2 = slot(2, 3, 1), kW3 = slot(3, 3, 1);

INSTANTIATE_TEST_SUITE_P(
    Screens, SubtractionDrillTest,
    ::testing::Values(
        // Form22: the minuend from 1 to 20, then the subtrahend from 1 to the minuend.
        DrillCase{
            "Form22", nullptr, {slot(12, 20, 1), slot(5, 12, 1)}, "·12·-··5·=·_________", "7", "·12·-··5·=··7", 12},
        DrillCase{"Form22", nullptr, {kLowest, kLowest}, "·1·-··1·=·_________", "0", "·1·-··1·=··0", 1},
        DrillCase{"Form22", nullptr, {kHighest, kHighest}, "·20·-··20·=·_________", "0", "·20·-··20·=··0", 20},
        DrillCase{"Form22", nullptr, {kHighest, kLowest}, "·20·-··1·=·_________", "19", "·20·-··1·=··19", 20},
        DrillCase{"Form22",
                  "mnuaddendo",
                  {slot(12, 20, 1), slot(5, 12, 1), kW1},
                  "·12·-·________·=··7",
                  "5",
                  "·12·-··5·=··7",
                  12},
        DrillCase{"Form22",
                  "mnuaddendo",
                  {slot(12, 20, 1), slot(5, 12, 1), kW2},
                  "·12·-··7·=·________··",
                  "5",
                  "·12·-··7·=··5",
                  12},
        DrillCase{"Form22",
                  "mnuaddendo",
                  {slot(12, 20, 1), slot(5, 12, 1), kW3},
                  "_____·-··7·=··5",
                  "12",
                  "·12·-··7·=··5",
                  12},
        DrillCase{
            "Form22", "mnusomma", {slot(12, 20, 1), slot(5, 12, 1)}, "·12·-··5·=·_________", "7", "·12·-··5·=··7", 12},
        // Form26: the subtrahend, then the difference, each from 0 to 10; 0 - 0 takes any text.
        DrillCase{"Form26", nullptr, {kLowest, kLowest}, "·0·-··0·=·_________", "nulla", "·0·-··0·=··0", 0},
        DrillCase{"Form26", nullptr, {kHighest, kHighest}, "·20·-··10·=·_________", "10", "·20·-··10·=··10", 20},
        DrillCase{"Form26", nullptr, {slot(5, 11), slot(7, 11)}, "·12·-··5·=·_________", "7", "·12·-··5·=··7", 12},
        DrillCase{"Form26", "mnuaddendo", {kHighest, kLowest, kW3}, "_____·-··0·=··10", "10", "·10·-··0·=··10", 10},
        // Form27: the subtrahend from 10 to 20, then the difference up to 20 minus it.
        DrillCase{"Form27", nullptr, {kHighest, kHighest}, "·20·-··20·=·_________", "0", "·20·-··20·=··0", 20},
        DrillCase{"Form27", nullptr, {kLowest, kHighest}, "·20·-··10·=·_________", "10", "·20·-··10·=··10", 20},
        DrillCase{"Form27", nullptr, {kLowest, kLowest}, "·10·-··10·=·_________", "0", "·10·-··10·=··0", 10},
        DrillCase{"Form27",
                  "mnuaddendo",
                  {slot(13, 11, 10), slot(4, 8), kW2},
                  "·17·-··4·=·________··",
                  "13",
                  "·17·-··4·=··13",
                  17}));

class SubtractionSheetTest : public ArithmeticFixture, public ::testing::WithParamInterface<const char*> {};

// The kind does not depend on the screen: all three ask for the same two sheets.
TEST_P(SubtractionSheetTest, PrintsKind26ForDifferencesAnd28ForTheOtherType)
{
    const QString screen = QString::fromLatin1(GetParam());
    const QString print = QStringLiteral("mnustampa");
    openWith(screen, anyExercise(screen));
    EXPECT_EQ(printedKind(print), 26);

    app->nav().unload(screen);
    settle();
    openWith(screen, anyExercise(screen));
    queueExercise({kLowest, kLowest, kLowest});
    trigger(QStringLiteral("mnuaddendo"));
    EXPECT_TRUE(action(QStringLiteral("mnuaddendo"))->isChecked());
    EXPECT_FALSE(action(QStringLiteral("mnusomma"))->isChecked());
    EXPECT_EQ(printedKind(print), 28);
}

INSTANTIATE_TEST_SUITE_P(Screens, SubtractionSheetTest, ::testing::Values("Form22", "Form26", "Form27"));

}   // namespace
