// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises of the number bars without a screen: captions, expected answer, solved line and
// the draws at both ends of their ranges.
#include "exercises/models/NumberBarsLogic.h"
#include "random/Random.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

using namespace zelmora;
using namespace zelmora::models;

namespace {

// Two tables drive most checks: one hands a whole, a first part and a kind straight to barExercise
// and compares the texts and numbers it builds, the other feeds scripted values to drawBarExercise
// and compares what it picks. The scripted source is filled before the exercise is drawn, in the
// order whole, first part, kind, so the order of the draws is pinned along with their ranges. Two
// single tests then cover how one draw limits the next and which captions may hide.
constexpr double kHighest = 0.9999999999999999;   // the largest double below 1

struct KindCase {
    int totale, primaParte;
    BarKind kind;
    // Captions of the first part, the second part and the whole; the one asked is "?", the others
    // keep a leading blank, as in " 5".
    const char *n1, *n2, *n3;
    int risultato;
    const char* solvedLine;
};

// Google Test prints a failing row through this operator; without it the row would appear as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const KindCase& c)
{
    return out << c.solvedLine;
}

class BarKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(BarKindTest, CaptionsAnswerAndSolvedLine)
{
    const KindCase& c = GetParam();
    const BarExercise e = barExercise(c.totale, c.primaParte, c.kind);
    EXPECT_EQ(e.secondaParte, c.totale - c.primaParte);
    EXPECT_EQ(e.n1, c.n1);
    EXPECT_EQ(e.n2, c.n2);
    EXPECT_EQ(e.n3, c.n3);
    EXPECT_EQ(e.risultato, c.risultato);
    EXPECT_EQ(e.solvedLine, c.solvedLine);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BarKindTest,
                         ::testing::Values(KindCase{12, 5, BarKind::FindSecondPart, " 5", "?", " 12", 7, "12 - 5 = 7"},
                                           KindCase{12, 5, BarKind::FindWhole, " 5", " 7", "?", 12, "5 + 7 = 12"},
                                           KindCase{12, 5, BarKind::FindFirstPart, "?", " 7", " 12", 5, "12 - 7 = 5"},
                                           KindCase{9, 0, BarKind::FindFirstPart, "?", " 9", " 9", 0, "9 - 9 = 0"},
                                           KindCase{1, 0, BarKind::FindWhole, " 0", " 1", "?", 1, "0 + 1 = 1"},
                                           KindCase{20, 19, BarKind::FindSecondPart, " 19", "?", " 20", 1,
                                                    "20 - 19 = 1"}));

struct DrawCase {
    BarKindDraw kinds;
    double r;
    int totale, primaParte;
    BarKind kind;
};

class BarDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(BarDrawTest, DrawsReachBothEndsOfTheirRanges)
{
    const DrawCase& c = GetParam();
    ScriptedRandom random;
    // The whole, the first part, and the kind where the screen draws one.
    random.push({c.r, c.r});
    // A single kind takes no draw, so {1, 1} uses two values and {3, 1} three; one value too many
    // would fail the check on remaining().
    if (c.kinds.count > 1) random.push(c.r);
    const BarExercise e = drawBarExercise(random, c.kinds);
    EXPECT_FALSE(random.ranDry());
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(e.totale, c.totale);
    EXPECT_EQ(e.primaParte, c.primaParte);
    EXPECT_EQ(e.kind, c.kind);
}

// Form15 draws no kind, FormBarreSott20 kinds 2 and 3, Form17 kinds 1 to 3.
INSTANTIATE_TEST_SUITE_P(Ends, BarDrawTest,
                         ::testing::Values(DrawCase{{1, 1}, 0.0, 1, 0, BarKind::FindWhole},
                                           DrawCase{{1, 1}, kHighest, 20, 19, BarKind::FindWhole},
                                           DrawCase{{2, 2}, 0.0, 1, 0, BarKind::FindSecondPart},
                                           DrawCase{{2, 2}, kHighest, 20, 19, BarKind::FindFirstPart},
                                           DrawCase{{3, 1}, 0.0, 1, 0, BarKind::FindWhole},
                                           DrawCase{{3, 1}, kHighest, 20, 19, BarKind::FindFirstPart}));

TEST(BarDraw, FirstPartIsDrawnWithinTheWholeJustDrawn)
{
    ScriptedRandom random;
    random.pushDraw(12, 20, 1);
    // The first part has as many choices as the whole, here 0 to 11 for 12, so the second part is
    // at least 1.
    random.pushDraw(11, 12);
    random.pushDraw(3, 3, 1);
    const BarExercise e = drawBarExercise(random, {3, 1});
    EXPECT_EQ(e.totale, 12);
    EXPECT_EQ(e.primaParte, 11);
    EXPECT_EQ(e.secondaParte, 1);
    EXPECT_EQ(e.n1, "?");
    EXPECT_EQ(e.risultato, 11);
}

TEST(BarDraw, SubtractionsNeverAskTheWhole)
{
    // With two kinds the choice changes at one half: 0.4999 still gives the first and 0.5 the
    // second, so both sides of the step are tried.
    for (double r : {0.0, 0.25, 0.4999, 0.5, 0.75, kHighest}) {
        ScriptedRandom random;
        random.push({r, r, r});
        const BarExercise e = drawBarExercise(random, {2, 2});
        EXPECT_NE(e.n3, "?") << r;
        EXPECT_TRUE(e.n1 == "?" || e.n2 == "?") << r;
    }
}

}   // namespace
