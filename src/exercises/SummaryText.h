// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the summary of a visit reads, in the window and on paper: the counts, then each question
// answered wrong, on a line of its own, with the wrong answers and the right one on the next.
// Plain C++.
#include "exercises/AnswerRecord.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zelmora::record {

// A question answered wrong again and again lists this many of its wrong answers, then how many
// more there were: the line stays readable and quick to lay out.
inline constexpr std::size_t kWrongAnswersShown = 10;

// "Giuste: 12     Sbagliate: 3"
std::string countsLine(const Summary& summary);

// The heading and two lines per question answered wrong, in order, and how many more were missed
// where the summary holds only the first ones; a sentence when there is none.
std::vector<std::string> missedLines(const Summary& summary);

// "... e altre 28 domande."
std::string moreQuestions(std::size_t count);

// What fits on one sheet of paper in the printer's type: the lines it holds and the characters a
// line holds before the printer wraps it.
struct PageRoom {
    std::size_t lines = 40;
    std::size_t lineWidth = 60;
};

// One page: the title, the counts and as many questions as fit, then how many more there are.
// Lines end with CR LF, as the printer's text jobs expect.
std::string pageText(const std::string& title, const Summary& summary, PageRoom room = {});

}   // namespace zelmora::record
