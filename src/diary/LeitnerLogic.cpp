// SPDX-License-Identifier: GPL-3.0-or-later
#include "diary/LeitnerLogic.h"

#include <cassert>

namespace zelmora::diary {

// Works out where a fact goes in the box schedule after an answer, when it is due again and in
// what order, and how closely due questions may follow each other.
std::optional<Box> afterAnswer(const std::optional<Box>& now, bool rightAtFirstTry, long session)
{
    if (!rightAtFirstTry) return Box{1, session};
    if (!now || now->movedAt >= session) return now;   // not scheduled, or already moved this session
    if (now->number >= kBoxes) return std::nullopt;    // known: leaves the schedule
    return Box{now->number + 1, session};
}

long sessionsToWait(int box)
{
    assert(box >= 1 && box <= kBoxes);
    return 1L << (box - 1);
}

bool isDue(const Box& box, long session)
{
    // A fact moved into box 3 in session 5 waits 1 << 2 = 4 sessions, so it is due from session 9
    // on.
    return session - box.movedAt >= sessionsToWait(box.number);
}

bool askedBefore(const Box& a, const Box& b)
{
    if (a.number != b.number) return a.number < b.number;
    return a.movedAt < b.movedAt;
}

void DueQuota::posed(bool due)
{
    // The count stops at 3, all that mayPoseDue() needs.
    if (due)
        othersSinceDue_ = 0;
    else if (othersSinceDue_ < kOneIn - 1)
        ++othersSinceDue_;
}

}   // namespace zelmora::diary
