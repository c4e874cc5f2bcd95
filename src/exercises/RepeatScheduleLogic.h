// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Ripeti gli errori": when a question is answered wrong at the first try, it is asked again after
// three other questions, and again three after that, until the pupil answers it right at the first
// try. The gap is fixed, so no random value is spent on it and each posing can make at most one
// question due: two never fall due together, the gap is always exactly three, and at most four
// questions wait at any time, however long the visit (kMostKept guards that bound). A
// question is named by its key (what the pupil sees and the right answer) and carries the random
// values it was drawn from, so the screen can draw it again. Plain C++ (no Qt).
#include <cstddef>
#include <string>
#include <vector>

namespace zelmora::repeat {

struct Question {
    std::string key;             // the same key is the same question
    std::vector<double> draws;   // the random values the screen drew it from
};

class RepeatSchedule {
public:
    // Other questions asked between a miss and its return.
    static constexpr int kOthersBetween = 3;
    static constexpr std::size_t kMostKept = kOthersBetween + 1;

    // The question to ask again as the next one, or null: draw a new one.
    const Question* due() const;
    // A question is on screen, new or asked again. One that is waiting to come back counts as asked
    // now: its return moves on from here.
    void posed(Question question);
    // An answer to the question on screen. Only the first answer after posing it counts.
    void answered(bool right);
    // Gives up on a question (it could not be drawn again as it was).
    void forget(const std::string& key);

    std::size_t waiting() const { return waiting_.size(); }

private:
    struct Waiting {
        Question question;
        long dueAt;   // the number of the posing it comes back at
    };
    Waiting* find(const std::string& key);
    long returnFromNow() const { return posings_ + kOthersBetween + 1; }

    std::vector<Waiting> waiting_;   // in the order they were missed
    Question current_;
    long posings_ = 0;   // questions posed so far; the current one is number posings_
    bool firstAnswer_ = false;
};

}   // namespace zelmora::repeat
