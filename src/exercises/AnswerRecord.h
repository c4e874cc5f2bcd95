// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answers of one visit of an exercise screen, kept in memory only: each question answered,
// with every answer given to it in order and whether it was right, and the summary a teacher or a
// parent reads of it. Plain C++.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zelmora::record {

struct AnsweredQuestion {
    std::string question;                    // as the screen showed it
    std::string rightAnswer;                 // as the screen expects it
    std::vector<std::string> wrongAnswers;   // in the order they were given
    bool answeredRight = false;
};

// The counts of a visit and the questions answered wrong at least once, in the order they were
// posed: a copy, which outlives the record it was made from. It may hold only the first of the
// questions missed; `missedCount` counts them all.
struct Summary {
    std::size_t right = 0;
    std::size_t wrong = 0;
    std::size_t missedCount = 0;
    std::vector<AnsweredQuestion> missed;
};

class AnswerRecord {
public:
    // An answer to the question now posed. It joins the question answered last while that one
    // is still open (not yet answered right) and is the same question; anything else is a new
    // question: after a right answer the screen always poses a new one.
    void add(const std::string& question, const std::string& given, bool right, const std::string& rightAnswer);
    void clear();

    bool empty() const { return questions_.empty(); }
    const std::vector<AnsweredQuestion>& questions() const { return questions_; }
    std::size_t right() const { return right_; }
    std::size_t wrong() const { return wrong_; }

    // The summary with at most `most` of the questions missed.
    Summary summary(std::size_t most = SIZE_MAX) const;

private:
    std::vector<AnsweredQuestion> questions_;
    std::size_t right_ = 0;
    std::size_t wrong_ = 0;
};

}   // namespace zelmora::record
