// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box schedule of the facts a pupil missed, counted in the pupil's own sessions (a session is
// one sitting of one pupil: the first is number 1). Plain C++ (no Qt).
//
// - A fact missed (not answered right at the first try) goes to box 1, from any box, and "moves"
//   in that session.
// - In each later session in which the pupil meets it and answers it right at the first try, it
//   goes up one box; it moves at most once a session, and a miss later in the same session still
//   sends it back to box 1.
// - A fact in box n is due again once 2^(n-1) of the pupil's sessions have passed since it last
//   moved: box 1 in the next session, box 2 two sessions on, box 3 four, box 4 eight.
// - Right at the first try from box 4 (in a later session), it is known and leaves the schedule;
//   a fact never missed never enters it.
// The schedule is kept per fact and exercise screen: the screen draws its own questions again.
#include <optional>

namespace zelmora::diary {

inline constexpr int kBoxes = 4;

struct Box {
    int number = 1;     // 1..kBoxes
    long movedAt = 0;   // the pupil's session number when it last moved
    friend bool operator==(const Box&, const Box&) = default;
};

// Where a fact stands after one answer to it in the pupil's session `session`; none: not in the
// schedule (never missed, or known). Sessions never run backwards.
std::optional<Box> afterAnswer(const std::optional<Box>& now, bool rightAtFirstTry, long session);

// The pupil's sessions that pass between a move into box `box` and the session it is due in.
long sessionsToWait(int box);
bool isDue(const Box& box, long session);
// The order due facts are asked in: the lower box first (the newest mistakes), then the one that
// has waited longest.
bool askedBefore(const Box& a, const Box& b);

// At most one question in four on a screen is a due fact: one may come only after three others
// that were not due (the first question of a screen may be one).
class DueQuota {
public:
    static constexpr int kOneIn = 4;

    bool mayPoseDue() const { return othersSinceDue_ >= kOneIn - 1; }
    // A question is on screen; `due`: one of the pupil's due facts.
    void posed(bool due);

private:
    int othersSinceDue_ = kOneIn - 1;
};

}   // namespace zelmora::diary
