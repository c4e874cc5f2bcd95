// SPDX-License-Identifier: GPL-3.0-or-later
// A series on the graduated line without a screen: the reference tick, the ticks asked, the
// numbers they stand for and the end of a series.
#include "exercises/models/NumberLineLogic.h"
#include "random/Random.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>
#include <set>

using namespace zelmora;
using namespace zelmora::models;

namespace {

// A series is started from scripted draws, asked for ticks and told of right answers, and its
// state is read back after each step. The same tests run on a line of 21 ticks that begins at 0
// and on one of 11 ticks whose first number is drawn too. The draws must be pushed in the order
// the series takes them: reference tick, first number where there is one, then the ticks to ask.
constexpr double kHighest = 0.9999999999999999;

struct LineCase {
    int ticks;
    bool drawsStart;
};

class SeriesTest : public ::testing::TestWithParam<LineCase> {
protected:
    NumberLineSeries series{GetParam().ticks, GetParam().drawsStart};
    ScriptedRandom random;

    // On a line that draws no start, inizio is ignored: pushing it would leave a value for the
    // next askNext to take.
    void startAt(int reference, int inizio = 0)
    {
        random.pushDraw(reference, GetParam().ticks);
        if (GetParam().drawsStart) random.pushDraw(inizio, NumberLineSeries::kStartChoices);
        series.start(random);
    }
    // Counts the reference as well as the ticks asked.
    int usedCount() const
    {
        int n = 0;
        for (int i = 0; i < series.ticks(); ++i) n += series.used(i);
        return n;
    }
};

TEST_P(SeriesTest, DrawsAtTheEndsOfTheirRanges)
{
    const int n = GetParam().ticks;
    for (double r : {0.0, kHighest}) {
        random.push(r);
        if (GetParam().drawsStart) random.push(r);
        series.start(random);
        const int expectedTick = r == 0.0 ? 0 : n - 1;
        const int expectedStart = !GetParam().drawsStart ? 0 : (r == 0.0 ? 0 : 10);
        EXPECT_EQ(series.reference(), expectedTick);
        EXPECT_EQ(series.inizio(), expectedStart);
        EXPECT_EQ(series.numberOf(series.reference()), expectedStart + expectedTick);
        // The asked tick at the other end.
        random.push(r == 0.0 ? kHighest : 0.0);
        // The reference sits at one end, so the other end is still free: on 21 ticks, 20 after 0
        // and 0 after 20.
        EXPECT_EQ(series.askNext(random), n - 1 - expectedTick);
    }
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_P(SeriesTest, NoTickAskedTwiceAndTheReferenceNeverAsked)
{
    const int n = GetParam().ticks;
    startAt(4, 3);
    // The draws keep hitting the reference and the ticks already asked.
    const std::vector<int> draws = {4, 4, 9, 9, 4, 0, 0, 9, n - 1, 4, n - 1, 2, 0, 2, 7};
    for (int d : draws) random.pushDraw(d, n);
    std::vector<int> asked;
    for (int i = 0; i < NumberLineSeries::kRightPerSeries; ++i) asked.push_back(series.askNext(random));
    EXPECT_EQ(asked, (std::vector<int>{9, 0, n - 1, 2, 7}));
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), asked.size());
    EXPECT_EQ(usedCount(), 6);
    EXPECT_EQ(series.tacca(), 7);
    EXPECT_EQ(series.expected(), series.inizio() + 7);
}

TEST_P(SeriesTest, FiveRightAnswersEndASeriesAndANewSeriesClearsTheLine)
{
    startAt(1);
    for (int i = 1; i <= NumberLineSeries::kRightPerSeries; ++i) {
        // Ticks 2 to 6 avoid the reference at 1 and each other, so one draw is enough for each
        // question.
        random.pushDraw(i + 1, GetParam().ticks);
        series.askNext(random);
        // Reports true on the fifth right answer and false before it.
        EXPECT_EQ(series.countRight(), i == NumberLineSeries::kRightPerSeries) << i;
        EXPECT_EQ(series.quanteGiuste(), i);
    }
    EXPECT_TRUE(series.over());
    startAt(0);
    EXPECT_EQ(series.quanteGiuste(), 0);
    EXPECT_FALSE(series.over());
    EXPECT_EQ(usedCount(), 1);
    EXPECT_TRUE(series.used(0));
}

INSTANTIATE_TEST_SUITE_P(Lines, SeriesTest, ::testing::Values(LineCase{21, false}, LineCase{11, true}));

TEST(NumberLineStart, LineFromTenStandsForTenToTwenty)
{
    NumberLineSeries series(11, true);
    ScriptedRandom random;
    random.pushDraw(2, 11);    // the reference tick first
    random.pushDraw(10, 11);   // then the number of tick 0
    series.start(random);
    EXPECT_EQ(series.inizio(), 10);
    EXPECT_EQ(series.numberOf(0), 10);
    EXPECT_EQ(series.numberOf(10), 20);
    EXPECT_EQ(series.numberOf(series.reference()), 12);
}

}   // namespace
