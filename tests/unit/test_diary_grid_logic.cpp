// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's pages of the class diary without widgets: the cells of the addition table and of
// the subtractions up to 20 and the fact each stands for, the colours of the levels of mastery,
// how a class stands on a fact, and how a pupil's practice of an exercise reads on the class page.
#include "app/DiaryGridLogic.h"
#include "exercises/FactKeyLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace zelmora;
using namespace zelmora::diary;

namespace {

TEST(DiaryGridLogic, TheAdditionTableHoldsEveryFactFromZeroToTenOnce)
{
    const std::vector<FactCell> cells = tableCells(FactTable::Addizioni);
    ASSERT_EQ(cells.size(), 121u);
    EXPECT_EQ(tableShape(FactTable::Addizioni).rows, 11);
    EXPECT_EQ(tableShape(FactTable::Addizioni).columns, 11);
    std::set<std::string> facts;
    for (const FactCell& cell : cells) {
        EXPECT_EQ(cell.fact, fact::addition(cell.row, cell.column));
        facts.insert(cell.fact);
    }
    EXPECT_EQ(facts.size(), cells.size()) << "two cells stand for one fact";
    // Row by row: the first addend down, the second across.
    EXPECT_EQ(cells[8 * 11 + 5], (FactCell{8, 5, "8+5"}));
    EXPECT_EQ(cells.back(), (FactCell{10, 10, "10+10"}));
}

TEST(DiaryGridLogic, TheSubtractionsMakeATriangleOfMinuendAndSubtrahend)
{
    const std::vector<FactCell> cells = tableCells(FactTable::Sottrazioni);
    // 1 + 2 + ... + 21 cells: a minuend m has the subtrahends 0..m.
    ASSERT_EQ(cells.size(), 231u);
    EXPECT_EQ(tableShape(FactTable::Sottrazioni).rows, 21);
    EXPECT_EQ(tableShape(FactTable::Sottrazioni).columns, 21);
    std::set<std::string> facts;
    for (const FactCell& cell : cells) {
        EXPECT_LE(cell.column, cell.row) << cell.fact;
        EXPECT_EQ(cell.fact, fact::subtraction(cell.row, cell.column));
        facts.insert(cell.fact);
    }
    EXPECT_EQ(facts.size(), cells.size());
    EXPECT_NE(std::find(cells.begin(), cells.end(), FactCell{13, 6, "13-6"}), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), FactCell{20, 20, "20-20"}), cells.end());
    EXPECT_EQ(cells.front(), (FactCell{0, 0, "0-0"}));
}

double lightness(Rgb colour)
{
    return 0.299 * ((colour >> 16) & 0xFF) + 0.587 * ((colour >> 8) & 0xFF) + 0.114 * (colour & 0xFF);
}

TEST(DiaryGridLogic, TheFourLevelsHaveFourColoursApartInLightness)
{
    const Mastery levels[] = {Mastery::NonIncontrato, Mastery::Sbagliato, Mastery::InApprendimento,
                              Mastery::Conosciuto};
    for (const Mastery a : levels)
        for (const Mastery b : levels) {
            if (a == b) continue;
            EXPECT_NE(masteryColour(a), masteryColour(b));
            // Apart in grey too, but for not met (near white) and learning (light yellow), which
            // differ in hue and stand apart from the two dark ones.
            if ((a == Mastery::NonIncontrato || a == Mastery::InApprendimento)
                && (b == Mastery::NonIncontrato || b == Mastery::InApprendimento))
                continue;
            EXPECT_GT(std::abs(lightness(masteryColour(a)) - lightness(masteryColour(b))), 40.0)
                << int(a) << " " << int(b);
        }
}

TEST(DiaryGridLogic, AClassStandsWhereMostOfItsPupilsStand)
{
    struct Case {
        std::array<int, kMasteryLevels> pupils;   // not met, missed, learning, known
        Mastery level;
        int known;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, Mastery::NonIncontrato, 0},     // an empty class
        {{20, 0, 0, 0}, Mastery::NonIncontrato, 0},    // nobody met it
        {{10, 1, 2, 7}, Mastery::NonIncontrato, 35},   // most never met it
        {{2, 1, 3, 14}, Mastery::Conosciuto, 70},
        {{0, 5, 5, 5}, Mastery::Sbagliato, 33},         // a tie: missed is heard of first
        {{0, 1, 6, 6}, Mastery::InApprendimento, 46},   // learning before known
        {{6, 0, 0, 6}, Mastery::Conosciuto, 50},        // known before not met
        {{0, 0, 0, 3}, Mastery::Conosciuto, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classLevel(c.pupils), c.level) << c.pupils[0] << c.pupils[1] << c.pupils[2] << c.pupils[3];
        EXPECT_EQ(knownPercent(c.pupils), c.known);
    }
}

TEST(DiaryGridLogic, APupilsPracticeReadsByItsShareRightAtTheFirstTry)
{
    struct Case {
        int days, questions, right;
        Practice practice;
        int percent;
        const char* numbers;
    };
    const Case cases[] = {
        {0, 0, 0, Practice::Nessuna, 0, ""},
        {1, 4, 0, Practice::Poca, 0, "1 g, 4 d, 0%"},   // too few to judge, however wrong
        {1, 4, 4, Practice::Poca, 100, "1 g, 4 d, 100%"},
        {2, 5, 2, Practice::Debole, 40, "2 g, 5 d, 40%"},
        {3, 10, 6, Practice::Media, 60, "3 g, 10 d, 60%"},       // 60% is no longer weak
        {3, 200, 119, Practice::Media, 60, "3 g, 200 d, 60%"},   // 59.5% shows as 60, and is judged so
        {4, 20, 17, Practice::Buona, 85, "4 g, 20 d, 85%"},
        {4, 40, 33, Practice::Media, 83, "4 g, 40 d, 83%"},   // 82.5% rounds up
        {9, 3, 1, Practice::Poca, 33, "9 g, 3 d, 33%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rightPercent(c.questions, c.right), c.percent) << c.questions << "/" << c.right;
        EXPECT_EQ(practiceNumbers(c.days, c.questions, c.right), c.numbers);
        EXPECT_EQ(practice(c.questions, c.right), c.practice) << c.questions << "/" << c.right;
    }
    // Judged by the share as shown, so the colour never disagrees with the number in the cell.
    EXPECT_EQ(practice(200, 119), Practice::Media);
    EXPECT_EQ(practice(200, 118), Practice::Debole);
    EXPECT_EQ(practiceColour(Practice::Debole), masteryColour(Mastery::Sbagliato));
    EXPECT_EQ(practiceColour(Practice::Buona), masteryColour(Mastery::Conosciuto));
    EXPECT_EQ(practiceColour(Practice::Nessuna), masteryColour(Mastery::NonIncontrato));
    EXPECT_NE(practiceColour(Practice::Poca), practiceColour(Practice::Nessuna));
}

}   // namespace
