// SPDX-License-Identifier: GPL-3.0-or-later
// Which additions and subtractions cross the ten, what each choice of facts admits, and the one
// draw among the allowed choices.
#include "numbers/Percorso.h"
#include "random/DrawAmong.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelmora {
namespace {

// Operands with the expected answer, shared by both tables: a row is read as left + right in the
// first test and as left - right in the second.
struct Fact {
    int left;
    int right;
    bool crosses;
};

TEST(Percorso, AnAdditionCrossesTheTenWhenItsUnitsAddUpToMoreThanTen)
{
    // The units must exceed 10, not merely reach it: 11 + 9 has units 1 + 9 = 10 and does not
    // cross, though its total is past ten, while 9 + 2 makes 11 and does.
    const Fact additions[] = {
        {8, 5, true},   {5, 8, true},    {9, 9, true},   {6, 7, true},   {2, 9, true},   {11, 9, false},
        {7, 3, false},  {3, 7, false},   {10, 3, false}, {3, 10, false}, {15, 5, false}, {5, 15, false},
        {12, 6, false}, {10, 10, false}, {0, 0, false},  {4, 5, false},  {9, 1, false},  {16, 4, false},
        {14, 3, false}, {1, 19, false},  {13, 6, false}, {9, 2, true},   {4, 7, true},   {0, 20, false},
    };
    for (const Fact& f : additions)
        EXPECT_EQ(additionCrossesTen(f.left, f.right), f.crosses) << f.left << " + " << f.right;
}

TEST(Percorso, ASubtractionCrossesTheTenWhenTheAdditionItUndoesDoes)
{
    // 13 - 6 undoes 7 + 6, whose units make 13, so it crosses; 20 - 5 undoes 15 + 5, whose units
    // make just 10, so it does not.
    const Fact subtractions[] = {
        {13, 6, true},   {11, 2, true},   {12, 9, true},   {17, 8, true},   {15, 6, true},  {13, 3, false},
        {18, 5, false},  {19, 10, false}, {10, 3, false},  {20, 15, false}, {20, 5, false}, {20, 10, false},
        {10, 10, false}, {9, 4, false},   {14, 14, false}, {11, 0, false},  {16, 7, true},  {20, 0, false},
    };
    for (const Fact& f : subtractions)
        EXPECT_EQ(subtractionCrossesTen(f.left, f.right), f.crosses) << f.left << " - " << f.right;
    // Both ways of reading one family of facts agree.
    for (int a = 0; a <= 20; ++a)
        for (int b = 0; a + b <= 20; ++b) {
            // Taking b from a + b leaves a, so 13 - 5 must answer like 8 + 5. The sweep includes
            // zero operands and totals of exactly 20.
            EXPECT_EQ(subtractionCrossesTen(a + b, b), additionCrossesTen(a, b)) << a << " " << b;
            EXPECT_EQ(additionCrossesTen(a, b), additionCrossesTen(b, a));
        }
}

TEST(Percorso, EachChoiceOfFactsAdmitsWhatItSays)
{
    // The default choice has to behave as range 20 with both sorts of facts: it admits 8 + 5 below
    // and refuses 15 + 6.
    const Percorso tutti{};
    const Percorso senza{20, Fatti::SenzaPassaggio};
    const Percorso con{20, Fatti::ConPassaggio};
    const Percorso dieci{10, Fatti::Tutti};
    EXPECT_TRUE(admitsAddition(tutti, 8, 5));
    EXPECT_FALSE(admitsAddition(senza, 8, 5));
    EXPECT_TRUE(admitsAddition(con, 8, 5));
    EXPECT_TRUE(admitsAddition(senza, 7, 3));
    EXPECT_FALSE(admitsAddition(con, 7, 3));
    EXPECT_FALSE(admitsAddition(tutti, 15, 6));   // past 20
    // The total 11 is past this range, while 7 + 3 on the next line lands on 10, which still
    // belongs to it.
    EXPECT_FALSE(admitsAddition(dieci, 8, 3));
    EXPECT_TRUE(admitsAddition(dieci, 7, 3));
    EXPECT_FALSE(admitsSubtraction(senza, 13, 6));
    EXPECT_TRUE(admitsSubtraction(con, 13, 6));
    EXPECT_TRUE(admitsSubtraction(senza, 10, 3));
    // 11 - 1 does not cross and leaves 10, so only its first operand, 11, can put it outside the
    // range.
    EXPECT_FALSE(admitsSubtraction(dieci, 11, 1));
    EXPECT_TRUE(admitsSubtraction(dieci, 10, 9));
    EXPECT_FALSE(admitsSubtraction(tutti, 3, 5));   // below 0
    // Within 10 nothing crosses the ten.
    for (int a = 0; a <= 10; ++a)
        for (int b = 0; a + b <= 10; ++b) {
            EXPECT_FALSE(admitsAddition({10, Fatti::ConPassaggio}, a, b));
            EXPECT_FALSE(admitsSubtraction({10, Fatti::ConPassaggio}, a + b, b));
        }
    // Range 10 with crossing facts only would admit nothing, as the loop above shows, so the range
    // is widened to 20 and the choice of facts is kept.
    EXPECT_EQ(keepingRange({10, Fatti::ConPassaggio}), (Percorso{20, Fatti::ConPassaggio}));
}

TEST(DrawAmong, OneDrawAmongTheWantedThenTheEnoughThenAll)
{
    const std::vector<int> candidates{1, 2, 3, 4, 5, 6, 7, 8};
    const auto even = [](int v) { return v % 2 == 0; };
    const auto small = [](int v) { return v < 4; };
    // Matches nothing, which empties a group and forces the draw to fall back on the next one.
    const auto none = [](int) { return false; };
    struct Case {
        double r;
        bool useEven;
        bool useSmall;
        int expected;
    };
    // The value r picks position r times the group size, rounded down: 0.5 over the four even
    // numbers gives position 2, the 6, and 0.3 over all eight gives 2.4, so position 2, the 3.
    const Case cases[] = {
        {0.0, true, true, 2},    {0.99, true, true, 8},  {0.5, true, true, 6},   // among 2 4 6 8
        {0.0, false, true, 1},   {0.99, false, true, 3},                         // nothing wanted: 1 2 3
        {0.99, false, false, 8}, {0.3, false, false, 3},                         // nothing at all: all
    };
    for (const Case& c : cases) {
        ScriptedRandom random{c.r};
        const int got = c.useEven ? drawAmong(random, candidates, even, small)
                                  : (c.useSmall ? drawAmong(random, candidates, none, small)
                                                : drawAmong(random, candidates, none, none));
        EXPECT_EQ(got, c.expected) << c.r;
        // Nothing left over means the scripted value was used; not having run dry means no second
        // one was asked for.
        EXPECT_EQ(random.remaining(), 0u) << "one draw, exactly";
        EXPECT_FALSE(random.ranDry());
    }
}

}   // namespace
}   // namespace zelmora
