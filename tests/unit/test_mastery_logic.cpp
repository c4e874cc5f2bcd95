// SPDX-License-Identifier: GPL-3.0-or-later
// How well a pupil knows a fact from its history, and when it is to be reviewed.
#include "diary/MasteryLogic.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace zelmora::diary;

namespace {

// "session:+" right at the first try, "session:-" missed, between spaces.
std::vector<Attempt> history(const std::string& answers)
{
    std::istringstream in(answers);
    std::vector<Attempt> attempts;
    std::string answer;
    while (in >> answer) attempts.push_back({std::stol(answer.substr(0, answer.find(':'))), answer.back() == '+'});
    return attempts;
}

struct StandingCase {
    const char* name;
    const char* answers;
    Mastery mastery;
    bool toReview;
};

class FactStanding : public ::testing::TestWithParam<StandingCase> {};

TEST_P(FactStanding, FollowsFromTheHistory)
{
    const StandingCase& c = GetParam();
    const Standing got = standing(history(c.answers));
    EXPECT_EQ(got.mastery, c.mastery);
    EXPECT_EQ(got.toReview, c.toReview);
}

using M = Mastery;
INSTANTIATE_TEST_SUITE_P(
    Tables, FactStanding,
    ::testing::Values(StandingCase{"NeverAsked", "", M::NonIncontrato, false},
                      // Never missed: known once right in three sessions; asked many times in one session is one.
                      StandingCase{"RightOnce", "1:+", M::InApprendimento, false},
                      StandingCase{"RightTwice", "1:+ 2:+", M::InApprendimento, false},
                      StandingCase{"RightManyTimesInTwoSessions", "1:+ 1:+ 1:+ 2:+ 2:+", M::InApprendimento, false},
                      StandingCase{"RightInThreeSessions", "1:+ 4:+ 9:+", M::Conosciuto, false},
                      // Missed in its last session, even if right later in that session.
                      StandingCase{"MissedOnce", "1:-", M::Sbagliato, false},
                      StandingCase{"MissedThenRightSameSession", "1:+ 2:- 2:+", M::Sbagliato, false},
                      StandingCase{"KnownThenMissed", "1:+ 2:+ 3:+ 4:-", M::Sbagliato, false},
                      // Once missed, it is known when it has left the box schedule: right in four later sessions.
                      StandingCase{"RightThreeSessionsAfterAMiss", "1:- 2:+ 3:+ 4:+", M::InApprendimento, false},
                      StandingCase{"RightFourSessionsAfterAMiss", "1:- 2:+ 3:+ 4:+ 5:+", M::Conosciuto, false},
                      StandingCase{"RightAgainInTheMissedSessionDoesNotCount", "1:- 1:+ 2:+ 3:+ 4:+",
                                   M::InApprendimento, false},
                      // To review: missed in two of its last five sessions.
                      StandingCase{"MissedTwiceRecently", "1:- 2:+ 3:-", M::Sbagliato, true},
                      StandingCase{"MissedTwiceThenRight", "1:- 2:- 3:+", M::InApprendimento, true},
                      StandingCase{"TwoMissesInOneSessionAreOne", "1:- 1:- 2:+", M::InApprendimento, false},
                      StandingCase{"SecondMissFifthSessionBack", "1:- 2:- 3:+ 4:+ 5:+", M::InApprendimento, true},
                      StandingCase{"SecondMissSixthSessionBack", "1:- 2:- 3:+ 4:+ 5:+ 6:+", M::Conosciuto, false},
                      StandingCase{"TwoMissesAmongRightSessions", "1:+ 2:- 3:+ 4:+ 5:- 6:+", M::InApprendimento, true}),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
