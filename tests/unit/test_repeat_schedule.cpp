// SPDX-License-Identifier: GPL-3.0-or-later
// "Ripeti gli errori" without widgets: a question missed at the first try comes back after three
// others, again and again until it is answered right at the first try; the schedule never asks the
// question on screen again at once and keeps a bounded number of questions however long the visit.
// The source that replays a question's random values hands on the program's values unchanged
// outside a draw.
#include "exercises/RepeatScheduleLogic.h"
#include "random/ReplayRandom.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

using namespace zelmora;
using namespace zelmora::repeat;

namespace {

// A visit as a screen makes it: each question is the one due, or a new one ("a", "b", ...); the
// pupil's first answer to each posing is given by `first` (true: right), and a wrong one is
// followed by the right answer, as on a screen that waits for it. Returns the questions asked.
std::string visit(const std::string& first)
{
    RepeatSchedule schedule;
    std::string asked;
    char fresh = 'a';
    for (const char answer : first) {
        const Question* due = schedule.due();
        const std::string key = due ? due->key : std::string(1, fresh++);
        schedule.posed({key, {}});
        asked += key;
        schedule.answered(answer == '+');
        if (answer == '-') schedule.answered(true);
    }
    return asked;
}

struct VisitCase {
    const char* name;
    const char* firstAnswers;   // '+' right, '-' wrong at the first try
    const char* asked;
};

class RepeatVisit : public ::testing::TestWithParam<VisitCase> {};

TEST_P(RepeatVisit, AsksTheMissedQuestionsAgainAsScheduled)
{
    EXPECT_EQ(visit(GetParam().firstAnswers), GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RepeatVisit,
    ::testing::Values(VisitCase{"AllRight", "++++++++", "abcdefgh"},
                      // Back after three others, then gone once answered right at the first try.
                      VisitCase{"OneMiss", "-++++++++++", "abcdaefghij"},
                      // Missed again when it comes back: back three later, and again until right.
                      VisitCase{"MissedTwice", "-+++-+++++++", "abcdaefgahij"},
                      VisitCase{"MissedThrice", "-+++-+++-+++++", "abcdaefgahijak"},
                      // Two misses in a row come back in the same order, each three questions later.
                      VisitCase{"TwoMisses", "--+++++++++", "abcdabefghi"},
                      // A question missed while it was being asked again keeps its own turn.
                      // Never right: the four questions missed take turns, and no new one is asked.
                      VisitCase{"NeverRight", "------------", "abcdabcdabcd"},
                      VisitCase{"MissOnAReturn", "-+-+-++++++++", "abcdaecfaghij"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RepeatSchedule, AQuestionAnsweredRightAfterAMistakeStillComesBack)
{
    RepeatSchedule schedule;
    schedule.posed({"a", {}});
    schedule.answered(false);
    schedule.answered(true);   // right at the second try: not yet learnt
    for (const char* other : {"b", "c", "d"}) {
        EXPECT_EQ(schedule.due(), nullptr);
        schedule.posed({other, {}});
        schedule.answered(true);
    }
    ASSERT_NE(schedule.due(), nullptr);
    EXPECT_EQ(schedule.due()->key, "a");
}

TEST(RepeatSchedule, OnlyTheFirstAnswerToEachPosingCounts)
{
    RepeatSchedule schedule;
    schedule.posed({"a", {}});
    schedule.answered(true);
    schedule.answered(false);   // a later answer to the same posing changes nothing
    EXPECT_EQ(schedule.waiting(), 0u);
}

TEST(RepeatSchedule, KeepsTheValuesAQuestionWasDrawnFrom)
{
    RepeatSchedule schedule;
    schedule.posed({"7 + 5", {0.25, 0.5, 0.75}});
    schedule.answered(false);
    for (const char* other : {"b", "c", "d"}) schedule.posed({other, {}});
    ASSERT_NE(schedule.due(), nullptr);
    EXPECT_EQ(schedule.due()->draws, (std::vector<double>{0.25, 0.5, 0.75}));
}

TEST(RepeatSchedule, AWaitingQuestionDrawnAgainByChanceCountsAsAsked)
{
    RepeatSchedule schedule;
    schedule.posed({"a", {}});
    schedule.answered(false);
    schedule.posed({"b", {}});
    schedule.answered(true);
    schedule.posed({"a", {}});   // the screen drew it again by itself, and it is answered right
    schedule.answered(true);
    for (const char* other : {"c", "d", "e", "f", "g"}) {
        EXPECT_EQ(schedule.due(), nullptr) << other;
        schedule.posed({other, {}});
        schedule.answered(true);
    }
    EXPECT_EQ(schedule.waiting(), 0u);
}

TEST(RepeatSchedule, AWaitingQuestionOnScreenIsNotTheNextOne)
{
    RepeatSchedule schedule;
    schedule.posed({"a", {}});
    schedule.answered(false);
    for (const char* other : {"b", "c"}) schedule.posed({other, {}});
    schedule.posed({"a", {}});   // drawn by chance just before its turn, and left unanswered
    EXPECT_EQ(schedule.due(), nullptr);
}

TEST(RepeatSchedule, ForgetsAQuestionThatCannotBeDrawnAgain)
{
    RepeatSchedule schedule;
    schedule.posed({"a", {}});
    schedule.answered(false);
    schedule.forget("a");
    for (const char* other : {"b", "c", "d", "e"}) {
        EXPECT_EQ(schedule.due(), nullptr);
        schedule.posed({other, {}});
    }
}

// A long visit of random answers over a small set of questions, so the screen's own draw often
// hits a question that is waiting.
TEST(RepeatSchedule, ALongVisitStaysBoundedAndKeepsItsRules)
{
    for (const unsigned seed : {1u, 2u, 3u, 42u}) {
        SCOPED_TRACE(seed);
        std::mt19937 engine(seed);
        std::uniform_int_distribution<int> question(0, 11);
        std::bernoulli_distribution right(0.6);
        RepeatSchedule schedule;
        std::map<std::string, long> lastPosed;
        std::string previous;
        long repeats = 0;
        for (long posing = 1; posing <= 20000; ++posing) {
            const Question* due = schedule.due();
            std::string key;
            if (due) {
                key = due->key;
                ++repeats;
                EXPECT_NE(key, previous) << "posing " << posing;
                const long others = posing - lastPosed.at(key) - 1;
                EXPECT_GE(others, 2) << "posing " << posing;
                EXPECT_LE(others, 4) << "posing " << posing;
            } else {
                key = std::string(1, char('a' + question(engine)));
            }
            std::vector<double> draws(3, double(posing % 7) / 7);
            schedule.posed({key, draws});
            lastPosed[key] = posing;
            previous = key;
            const bool first = right(engine);
            schedule.answered(first);
            if (!first) schedule.answered(right(engine));
            // One question at most waits for each of the next four posings.
            ASSERT_LE(schedule.waiting(), std::size_t(RepeatSchedule::kOthersBetween + 1));
        }
        EXPECT_GT(repeats, 1000);   // the schedule did ask again, many times
    }
}

// --- the replaying source -------------------------------------------------------------------------

TEST(ReplayRandom, HandsOnTheSourceValuesUnchangedOutsideADraw)
{
    ScriptedRandom source{0.1, 0.2, 0.3};
    ReplayRandom random(source);
    EXPECT_EQ(random.next(), 0.1);
    EXPECT_EQ(random.next(), 0.2);
    EXPECT_EQ(random.next(), 0.3);
    random.reseed();
    EXPECT_EQ(source.reseeds(), 1);
}

TEST(ReplayRandom, KeepsTheValuesOfADrawAndHandsThemBack)
{
    ScriptedRandom source{0.1, 0.2, 0.9, 0.4, 0.5};
    ReplayRandom random(source);
    random.keep();
    EXPECT_EQ(random.next(), 0.1);
    EXPECT_EQ(random.next(), 0.2);
    const auto kept = random.finish();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, (std::vector<double>{0.1, 0.2}));
    EXPECT_EQ(random.next(), 0.9);   // between draws: the source's, not kept

    random.replay(*kept);
    EXPECT_EQ(random.next(), 0.1);
    EXPECT_EQ(random.next(), 0.2);
    EXPECT_EQ(random.next(), 0.4);   // past the kept values: the source's again
    const auto replayed = random.finish();
    ASSERT_TRUE(replayed.has_value());
    EXPECT_EQ(*replayed, (std::vector<double>{0.1, 0.2, 0.4}));
    EXPECT_EQ(random.next(), 0.5);
    EXPECT_EQ(source.remaining(), 0u);
}

TEST(ReplayRandom, ADrawTooLongToKeepIsNotKept)
{
    ScriptedRandom source;
    for (std::size_t i = 0; i <= ReplayRandom::kMostKept; ++i) source.push(0.5);
    ReplayRandom random(source);
    random.keep();
    for (std::size_t i = 0; i <= ReplayRandom::kMostKept; ++i) random.next();
    EXPECT_FALSE(random.finish().has_value());
}

}   // namespace
