// SPDX-License-Identifier: GPL-3.0-or-later
// The box schedule of missed facts: where a fact stands after each answer, when it is due again,
// the order due facts are asked in, and the quota of due facts on a screen.
#include "diary/LeitnerLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace zelmora::diary;

namespace {

// A fact's answers as "session:+" (right at the first try) or "session:-" (missed), separated by
// spaces; the schedule after each, as "-" (not in it) or "box@session".
std::string replay(const std::string& answers)
{
    std::istringstream in(answers);
    std::optional<Box> box;
    std::string steps;
    std::string answer;
    while (in >> answer) {
        const long session = std::stol(answer.substr(0, answer.find(':')));
        box = afterAnswer(box, answer.back() == '+', session);
        if (!steps.empty()) steps += ' ';
        steps += box ? std::to_string(box->number) + "@" + std::to_string(box->movedAt) : "-";
    }
    return steps;
}

struct ScheduleCase {
    const char* name;
    const char* answers;
    const char* schedule;
};

class Schedule : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(Schedule, MovesTheFactAsItIsAnswered)
{
    EXPECT_EQ(replay(GetParam().answers), GetParam().schedule);
}

INSTANTIATE_TEST_SUITE_P(Tables, Schedule,
                         ::testing::Values(
                             // Never missed: never scheduled.
                             ScheduleCase{"NeverMissed", "1:+ 2:+ 5:+", "- - -"},
                             // A miss puts it in box 1; right in each later session, up a box; from box 4, out: known.
                             ScheduleCase{"UpToKnown", "3:- 4:+ 6:+ 10:+ 18:+", "1@3 2@4 3@6 4@10 -"},
                             // A later session counts however many sessions have passed, due or not.
                             ScheduleCase{"UpEvenWhenNotDue", "3:- 4:+ 5:+", "1@3 2@4 3@5"},
                             // Right again in the session it was missed in: it stays in box 1.
                             ScheduleCase{"RightInTheSameSessionStays", "3:- 3:+ 3:+ 4:+", "1@3 1@3 1@3 2@4"},
                             // At most one box up in a session.
                             ScheduleCase{"OneBoxASession", "3:- 4:+ 4:+ 5:+", "1@3 2@4 2@4 3@5"},
                             // A miss from any box sends it back to box 1, even after a move up in the same session.
                             ScheduleCase{"MissFromBox3", "1:- 2:+ 3:+ 7:-", "1@1 2@2 3@3 1@7"},
                             ScheduleCase{"MissAfterMovingUpTheSameSession", "1:- 2:+ 2:-", "1@1 2@2 1@2"},
                             // Missed again while in box 1: it moves (its wait starts again).
                             ScheduleCase{"MissedTwiceInBox1", "1:- 4:-", "1@1 1@4"},
                             // Known, then missed: back in the schedule.
                             ScheduleCase{"KnownThenMissed", "1:- 2:+ 3:+ 4:+ 5:+ 9:-", "1@1 2@2 3@3 4@4 - 1@9"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DueCase {
    int box;
    long movedAt;
    long firstDueSession;
};

class DueAgain : public ::testing::TestWithParam<DueCase> {};

TEST_P(DueAgain, AfterTwoToTheBoxLessOneSessions)
{
    const DueCase& due = GetParam();
    const Box box{due.box, due.movedAt};
    for (long session = due.movedAt; session < due.firstDueSession; ++session)
        EXPECT_FALSE(isDue(box, session)) << "session " << session;
    EXPECT_TRUE(isDue(box, due.firstDueSession));
    EXPECT_TRUE(isDue(box, due.firstDueSession + 7));
}

INSTANTIATE_TEST_SUITE_P(Tables, DueAgain,
                         ::testing::Values(DueCase{1, 5, 6}, DueCase{2, 5, 7}, DueCase{3, 5, 9}, DueCase{4, 5, 13},
                                           DueCase{1, 1, 2}, DueCase{4, 100, 108}));

TEST(DueOrder, LowerBoxFirstThenTheOneThatWaitedLongest)
{
    std::vector<Box> boxes{{3, 2}, {1, 9}, {2, 4}, {1, 7}, {3, 1}};
    std::sort(boxes.begin(), boxes.end(), askedBefore);
    EXPECT_EQ(boxes, (std::vector<Box>{{1, 7}, {1, 9}, {2, 4}, {3, 1}, {3, 2}}));
}

// The posings of a screen as '+' (a due fact offered and posed) or '.' (a new question), posing a
// due fact whenever the quota lets it: at most one in any four questions in a row.
std::string screenWithDueAlwaysReady(int questions)
{
    DueQuota quota;
    std::string posed;
    for (int i = 0; i < questions; ++i) {
        const bool due = quota.mayPoseDue();
        quota.posed(due);
        posed += due ? '+' : '.';
    }
    return posed;
}

TEST(DueQuota, AtMostOneQuestionInFourIsDue)
{
    EXPECT_EQ(screenWithDueAlwaysReady(13), "+...+...+...+");
}

TEST(DueQuota, ADueFactWaitsForThreeOthersAfterTheLastOne)
{
    DueQuota quota;
    quota.posed(false);
    EXPECT_TRUE(quota.mayPoseDue());   // nothing due was asked yet
    quota.posed(true);
    for (int other = 0; other < DueQuota::kOneIn - 1; ++other) {
        EXPECT_FALSE(quota.mayPoseDue()) << other;
        quota.posed(false);
    }
    EXPECT_TRUE(quota.mayPoseDue());
    for (int more = 0; more < 10; ++more) quota.posed(false);
    EXPECT_TRUE(quota.mayPoseDue());
}

}   // namespace
