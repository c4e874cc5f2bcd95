// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the picture worksheets: the scripted draws of each sheet, and over many seeded
// sheets the rules every sheet keeps.
#include "support/SeededRandom.h"
#include "test_sheet_support.h"
#include "worksheets/generators/PictureSheetNumbers.h"

#include <algorithm>
#include <set>

namespace zelmora::worksheets {
namespace {

using namespace sheet_testing;

// The largest double below 1, so a draw scaled by the number of choices must land on the last
// choice and not one past it.
constexpr double kJustBelowOne = 0.9999999999999999;

class PictureSheetNumbersTest : public ScriptedSheetTest {};

TEST_F(PictureSheetNumbersTest, NumbersInWordsAreDrawnAgainUntilNew)
{
    // Each entry is the value drawn and the number of choices, here 21 for 0 to 20. Five of the
    // thirteen draws repeat a number already taken (5 twice, then 0, 20 and 4) and are dropped,
    // which leaves the eight expected in order of first appearance.
    script({{5, 21},
            {5, 21},
            {0, 21},
            {20, 21},
            {5, 21},
            {0, 21},
            {1, 21},
            {2, 21},
            {20, 21},
            {3, 21},
            {4, 21},
            {4, 21},
            {6, 21}});
    EXPECT_EQ(ottoNumeriDiversi(random), (std::array<int, 8>{5, 0, 20, 1, 2, 3, 4, 6}));
}

TEST_F(PictureSheetNumbersTest, NumbersInWordsReachBothEndsOfTheRange)
{
    // The six middle values give 10, 2, 4, 6, 12 and 14, distinct from each other and from both
    // ends, so eight values are enough and no redraw takes place.
    random.push({0.0, kJustBelowOne, 0.5, 0.1, 0.2, 0.3, 0.6, 0.7});
    const auto numeri = ottoNumeriDiversi(random);
    EXPECT_EQ(numeri[0], 0);
    EXPECT_EQ(numeri[1], 20);
}

TEST(PictureSheetWords, EveryCellNamesItsNumberBeforeALineToWriteOn)
{
    EXPECT_EQ(numeroDaScrivere(0), "ZERO ___ ");
    EXPECT_EQ(numeroDaScrivere(17), "DICIASSETTE ___ ");
    EXPECT_EQ(numeroDaScrivere(20), "VENTI ___ ");
}

TEST_F(PictureSheetNumbersTest, AbaciTakeDistinctUnitsAndAtMostOneTwenty)
{
    // The units counts first, one drawn twice; then for each abacus the chance of being the 20
    // while none is, and otherwise whether it has a ten.
    script({{3, 10},
            {3, 10},
            {0, 10},
            {9, 10},
            {1, 10},
            {2, 10},
            {4, 10},
            {5, 10},
            {6, 10},
            {0, 20},
            {1, 2},
            {19, 20},
            {0, 2},
            {1, 20},
            {1, 2},
            {0, 2},
            {1, 2},
            {0, 2},
            {0, 2}});
    const auto abachi = ottoAbachi(random);
    // The units kept are 3, 0, 9, 1, 2, 4, 5, 6. A chance draw of 1 out of 20 makes the third
    // abacus the 20: its 9 is discarded and it draws no ten. The later ones draw only the ten, so
    // units 1 with a ten give 11.
    const std::array<int, 8> values{13, 0, 20, 11, 2, 14, 5, 6};
    for (std::size_t k = 0; k < abachi.size(); ++k) EXPECT_EQ(abachi[k].value(), values[k]) << "abacus " << k;
    EXPECT_EQ(abachi[2].decine, 2);
    EXPECT_EQ(abachi[2].unita, 0);
}

TEST_F(PictureSheetNumbersTest, AbaciWithoutTwentyDrawTheChanceEveryTime)
{
    script({{0, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}});
    // Both 0 and 19 miss the value that makes a 20, so the chance is drawn again for each abacus,
    // followed by its ten.
    for (int k = 0; k < 8; ++k) script({{k == 0 ? 0 : 19, 20}, {0, 2}});
    const auto abachi = ottoAbachi(random);
    EXPECT_EQ(abachi[0].value(), 0) << "an abacus may show no bead at all";
    for (std::size_t k = 0; k < abachi.size(); ++k) EXPECT_EQ(abachi[k].decine, 0);
}

TEST_F(PictureSheetNumbersTest, DrawingsGoFromOneToTwentyAndMayRepeat)
{
    random.push({0.0, kJustBelowOne});
    // The third number in a draw is the lowest value, so these run from 1 to 20. The repeated 7 is
    // kept, unlike in the sheets of words.
    script({{7, 20, 1}, {7, 20, 1}, {7, 20, 1}, {10, 20, 1}, {9, 20, 1}, {11, 20, 1}});
    EXPECT_EQ(ottoNumeriDaDisegnare(random), (std::array<int, 8>{1, 20, 7, 7, 7, 10, 9, 11}));
}

TEST(PictureSheetNumbersProperty, EverySeededSheetKeepsTheRules)
{
    // A fixed seed makes a failing sheet come up again on the next run.
    SeededRandom random(20261216);
    for (int sheet = 0; sheet < 2000; ++sheet) {
        const auto words = ottoNumeriDiversi(random);
        EXPECT_EQ(std::set<int>(words.begin(), words.end()).size(), 8u);
        EXPECT_TRUE(std::ranges::all_of(words, [](int n) { return n >= 0 && n <= 20; }));

        const auto abachi = ottoAbachi(random);
        std::set<int> units;
        int twenties = 0;
        for (const AbacusBeads& a : abachi) {
            if (a.value() == 20) {
                ++twenties;
                EXPECT_EQ(a.unita, 0);
                // The 20 is left out of the distinct units check: its 0 does not come from the
                // units draw, so another abacus may also have 0 units, as 0 or 10 does.
                continue;
            }
            EXPECT_TRUE(a.decine == 0 || a.decine == 1);
            EXPECT_TRUE(a.unita >= 0 && a.unita <= 9);
            EXPECT_TRUE(units.insert(a.unita).second) << "units count " << a.unita << " twice";
        }
        EXPECT_LE(twenties, 1);

        const auto drawings = ottoNumeriDaDisegnare(random);
        EXPECT_TRUE(std::ranges::all_of(drawings, [](int n) { return n >= 1 && n <= 20; }));
    }
}

}   // namespace
}   // namespace zelmora::worksheets
