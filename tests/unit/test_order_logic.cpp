// SPDX-License-Identifier: GPL-3.0-or-later
// The number-order exercises without widgets: the pair to compare, the neighbours of a number and
// the judgement of an ordered sequence.
#include "exercises/order/OrderLogic.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace zelmora;
using namespace zelmora::order;

namespace {

// Checks the functions behind the order exercises: comparing two numbers, finding a neighbour and
// putting numbers in order. Draws take their r values from a ScriptedRandom with a fixed list, so
// each expected number is known beforehand; texts and judgements are compared with literal rows.
// This constant is the largest double below 1, and together with 0.0 it reaches both ends of a
// drawn range.
constexpr double kJustBelowOne = 0.9999999999999999;

// The row as shown with a middle dot for each blank.
std::string dots(std::string_view shown)
{
    std::string text;
    // Turns the dots back into blanks. In UTF-8 the dot takes two bytes, so a match must skip
    // dot.size() bytes; "·0·___" becomes " 0 ___".
    const std::string_view dot = "\u00B7";
    for (std::size_t i = 0; i < shown.size();) {
        // Near the end substr returns a shorter piece, which simply does not match.
        if (shown.substr(i, dot.size()) == dot) {
            text += ' ';
            i += dot.size();
        } else {
            text += shown[i++];
        }
    }
    return text;
}

TEST(ComparisonLogic, SignFollowsTheTwoNumbers)
{
    struct Case {
        int primo, secondo, segno;
    };
    for (const Case c : {Case{7, 12, kMinore}, Case{12, 7, kMaggiore}, Case{7, 7, kUguale}, Case{20, 1, kMaggiore},
                         Case{1, 20, kMinore}}) {
        EXPECT_EQ(segnoGiusto(c.primo, c.secondo), c.segno) << c.primo << " " << c.secondo;
        // The sign constants are also indices into kSegni, so the constants and the table must
        // change together.
        EXPECT_STREQ(kSegni[static_cast<std::size_t>(c.segno)], c.segno == kMaggiore ? ">"
                                                                : c.segno == kMinore ? "<"
                                                                                     : "=");
    }
}

TEST(ComparisonLogic, PairsRangeFromOneToTwentyNeverZero)
{
    struct Case {
        double r1, r2;
        int primo, secondo, segno;
    };
    // The first r belongs to the first number: 0.0 and then the constant give 1 and 20, the
    // reverse gives 20 and 1. A draw that swapped them would fail here.
    for (const Case c : {Case{0.0, 0.0, 1, 1, kUguale}, Case{kJustBelowOne, kJustBelowOne, 20, 20, kUguale},
                         Case{0.0, kJustBelowOne, 1, 20, kMinore}, Case{kJustBelowOne, 0.0, 20, 1, kMaggiore}}) {
        ScriptedRandom random{c.r1, c.r2};
        const Confronto confronto = drawConfronto(random);
        EXPECT_EQ(confronto.primoNumero, c.primo);
        EXPECT_EQ(confronto.secondoNumero, c.secondo);
        EXPECT_EQ(confronto.segnoGiusto, c.segno);
        // Two values make a pair, even an equal one such as 1 and 1, which is kept and not drawn
        // again.
        EXPECT_EQ(random.remaining(), 0u);
    }
}

struct NeighbourRange {
    Vicino kind;
    int lowest;
    int highest;
};

TEST(NeighbourLogic, DrawRangesAtBothEndsOfR)
{
    // InMezzo and Precedente stop at 19 because their rows also show the number after it, which
    // may be 20 at most. Successivo shows only the number before, so it may ask for 20.
    for (const NeighbourRange c : {NeighbourRange{Vicino::InMezzo, 1, 19}, NeighbourRange{Vicino::Successivo, 1, 20},
                                   NeighbourRange{Vicino::Precedente, 1, 19}}) {
        // Both draws share this source and take one value each, so the low end must be asked for
        // first.
        ScriptedRandom random{0.0, kJustBelowOne};
        EXPECT_EQ(drawVicino(c.kind, random), c.lowest);
        EXPECT_EQ(drawVicino(c.kind, random), c.highest);
    }
}

struct NeighbourText {
    Vicino kind;
    // The number to be found, not one shown in the question: InMezzo with 5 shows 4 and 6 and
    // leaves the gap for 5.
    int numero;
    const char* domanda;
    const char* soluzione;
};

class NeighbourTexts : public ::testing::TestWithParam<NeighbourText> {};

TEST_P(NeighbourTexts, QuestionAndSolvedRow)
{
    const NeighbourText& c = GetParam();
    EXPECT_EQ(domandaVicino(c.kind, c.numero), dots(c.domanda));
    EXPECT_EQ(soluzioneVicino(c.kind, c.numero), dots(c.soluzione));
}

INSTANTIATE_TEST_SUITE_P(Rows, NeighbourTexts,
                         ::testing::Values(NeighbourText{Vicino::InMezzo, 1, "·0·_______·2", "·0··1··2"},
                                           NeighbourText{Vicino::InMezzo, 5, "·4·_______·6", "·4··5··6"},
                                           NeighbourText{Vicino::InMezzo, 19, "·18·_______·20", "·18··19··20"},
                                           NeighbourText{Vicino::Successivo, 1, "·0·___", "·0··1"},
                                           NeighbourText{Vicino::Successivo, 5, "·4·___", "·4··5"},
                                           NeighbourText{Vicino::Successivo, 19, "·18·___", "·18··19"},
                                           NeighbourText{Vicino::Successivo, 20, "·19·___", "·19··20"},
                                           NeighbourText{Vicino::Precedente, 1, "··___··2", "·1····2"},
                                           NeighbourText{Vicino::Precedente, 5, "··___··6", "·5····6"},
                                           NeighbourText{Vicino::Precedente, 19, "··___··20", "·19····20"}));

TEST(OrderingLogic, NumbersRangeFromZeroToTwentyWithRepeats)
{
    // The value 0.5 lands on 10, the middle of the 21 numbers from 0 to 20, and the second 0.0
    // gives a repeated 0 that must stay.
    ScriptedRandom random{0.0, kJustBelowOne, 0.5, 0.0};
    EXPECT_EQ(drawNumeriDaOrdinare(random, 4), (std::vector<int>{0, 20, 10, 0}));
    EXPECT_EQ(random.remaining(), 0u);
}

struct OrderCase {
    std::vector<int> scelti;
    bool crescente;
    bool giusto;
};

class OrderJudgement : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrderJudgement, EqualNeighboursPassInBothOrders)
{
    const OrderCase& c = GetParam();
    // Only a step against the chosen order fails: 5, 5, 2 is wrong when rising and right when
    // falling, and 5, 2, 5 is wrong both ways.
    EXPECT_EQ(ordineGiusto(c.scelti, c.crescente), c.giusto);
}

// The long wrong rows fail at a single step, 20 to 19 at the very end or 7 to 8 in the middle, so
// a judgement that skipped a pair could miss them.
INSTANTIATE_TEST_SUITE_P(Sequences, OrderJudgement,
                         ::testing::Values(OrderCase{{2, 5, 5}, true, true}, OrderCase{{5, 2, 5}, true, false},
                                           OrderCase{{5, 5, 2}, true, false}, OrderCase{{5, 5, 2}, false, true},
                                           OrderCase{{2, 5, 5}, false, false}, OrderCase{{5, 2, 5}, false, false},
                                           OrderCase{{4, 4, 4}, true, true}, OrderCase{{4, 4, 4}, false, true},
                                           OrderCase{{0, 3, 7, 7, 12, 18, 20, 20}, true, true},
                                           OrderCase{{0, 3, 7, 7, 12, 18, 20, 19}, true, false},
                                           OrderCase{{20, 20, 18, 12, 7, 7, 3, 0}, false, true},
                                           OrderCase{{20, 20, 18, 12, 7, 8, 3, 0}, false, false}));

}   // namespace
