// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/AnswerRecord.h"

namespace zelmora::record {

// Groups successive answers by question and keeps running totals. A wrong answer leaves the last
// entry open for another try, a right one closes it: wrong, wrong, right on one question makes one
// entry with two wrong answers, right_ 1 and wrong_ 2.
void AnswerRecord::add(const std::string& question, const std::string& given, bool right,
                       const std::string& rightAnswer)
{
    const bool sameOpenQuestion = !questions_.empty() && !questions_.back().answeredRight
                                  && questions_.back().question == question
                                  && questions_.back().rightAnswer == rightAnswer;
    if (!sameOpenQuestion) questions_.push_back(AnsweredQuestion{question, rightAnswer, {}, false});
    // Taken after the push_back, which may move the entries.
    AnsweredQuestion& current = questions_.back();
    if (right) {
        current.answeredRight = true;
        ++right_;
    } else {
        current.wrongAnswers.push_back(given);
        ++wrong_;
    }
}

void AnswerRecord::clear()
{
    questions_.clear();
    right_ = 0;
    wrong_ = 0;
}

Summary AnswerRecord::summary(std::size_t most) const
{
    Summary summary{right_, wrong_, 0, {}};
    for (const AnsweredQuestion& question : questions_) {
        if (question.wrongAnswers.empty()) continue;
        // The count goes on past the limit while copying stops: five missed with `most` 2 give
        // missedCount 5 and two entries.
        if (summary.missedCount++ < most) summary.missed.push_back(question);
    }
    return summary;
}

}   // namespace zelmora::record
