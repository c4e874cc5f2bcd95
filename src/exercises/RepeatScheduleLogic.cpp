// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/RepeatScheduleLogic.h"

#include <algorithm>
#include <utility>

namespace zelmora::repeat {

// The pointer reaches into waiting_, so it holds only until an entry is added or removed.
RepeatSchedule::Waiting* RepeatSchedule::find(const std::string& key)
{
    const auto it =
        std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.question.key == key; });
    return it == waiting_.end() ? nullptr : &*it;
}

// The next posing will be number posings_ + 1, so an entry is due once dueAt has come down to
// that. Missed at posing 5, a question gets dueAt 5 + 3 + 1 = 9 and is offered after posing 8,
// with 6, 7 and 8 in between. On equal dueAt the strict comparison keeps the one missed earlier.
const Question* RepeatSchedule::due() const
{
    const Waiting* soonest = nullptr;
    for (const Waiting& w : waiting_) {
        // The question on screen is never the next one as well.
        if (w.dueAt > posings_ + 1 || (posings_ > 0 && w.question.key == current_.key)) continue;
        if (!soonest || w.dueAt < soonest->dueAt) soonest = &w;
    }
    return soonest ? &soonest->question : nullptr;
}

void RepeatSchedule::posed(Question question)
{
    // Counted first, because returnFromNow below measures from the posing that starts here.
    ++posings_;
    current_ = std::move(question);
    firstAnswer_ = true;
    if (Waiting* w = find(current_.key)) w->dueAt = returnFromNow();
}

void RepeatSchedule::answered(bool right)
{
    if (!firstAnswer_) return;
    firstAnswer_ = false;
    if (right) {
        forget(current_.key);
        return;
    }
    // Missed again, it counts as missed now: the last to be forgotten.
    forget(current_.key);
    // Copied, not moved: due() still compares the key of current_ until the next posing.
    waiting_.push_back({current_, returnFromNow()});
    if (waiting_.size() > kMostKept) waiting_.erase(waiting_.begin());
}

void RepeatSchedule::forget(const std::string& key)
{
    std::erase_if(waiting_, [&](const Waiting& w) { return w.question.key == key; });
}

}   // namespace zelmora::repeat
