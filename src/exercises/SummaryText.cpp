// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/SummaryText.h"

#include <algorithm>
#include <string>

namespace zelmora::record {

namespace {

// Sets the answers in from the question they belong to, which starts at the margin.
const std::string kIndent = "      ";

std::string shownAnswer(const std::string& given, const SummaryWords& words)
{
    // Enter on an empty box counts on some screens: it is listed, not left invisible.
    return given.empty() ? words.empty : given;
}

// `pattern` with %1 and %2 replaced by the numbers.
std::string filled(std::string pattern, std::size_t first, std::size_t second = 0)
{
    // Both numbers are made ready even when the pattern uses one: a pattern without %2 leaves the
    // default 0 unused.
    const std::string values[] = {std::to_string(first), std::to_string(second)};
    for (int i = 0; i < 2; ++i) {
        const std::string mark = "%" + std::to_string(i + 1);
        // Each mark is looked up by itself, so a translation may put %2 before %1 or leave one
        // out. Only its first occurrence is replaced.
        const std::size_t at = pattern.find(mark);
        if (at != std::string::npos) pattern.replace(at, mark.size(), values[i]);
    }
    return pattern;
}

}   // namespace

std::string answersLine(const AnsweredQuestion& question, const SummaryWords& words)
{
    // Read by a parent too: the numbers are answers, not counts of mistakes.
    std::string line = kIndent + (question.wrongAnswers.size() == 1 ? words.givenOne : words.givenMany);
    // With 12 wrong answers, the first 10 are written out and the tail below counts the other 2:
    // "(e altre 2)".
    const std::size_t shown = std::min(question.wrongAnswers.size(), kWrongAnswersShown);
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) line += ";  ";
        line += shownAnswer(question.wrongAnswers[i], words);
    }
    if (question.wrongAnswers.size() > shown)
        line += ";  " + filled(words.moreAnswers, question.wrongAnswers.size() - shown);
    line += "      " + words.right + question.rightAnswer;
    return line;
}

std::string countsLine(const Summary& summary, const SummaryWords& words)
{
    return filled(words.counts, summary.right, summary.wrong);
}

// One question has its own sentence, as the plural pattern would not read right. Zero is not
// handled apart, so callers ask only when something is left over.
std::string moreQuestions(std::size_t count, const SummaryWords& words)
{
    if (count == 1) return words.oneMoreQuestion;
    return filled(words.moreQuestions, count);
}

namespace {

std::string heading(const Summary& summary, const SummaryWords& words)
{
    // Decided by missedCount, the full number, not by the possibly shorter list. With nothing
    // missed, a visit without answers is told apart from one with right answers only.
    if (summary.missedCount > 0) return words.toReview;
    return summary.right + summary.wrong == 0 ? words.noAnswer : words.noneWrong;
}

}   // namespace

std::vector<std::string> missedLines(const Summary& summary, const SummaryWords& words)
{
    std::vector<std::string> lines;
    // Room for the heading, two lines per question and the closing line.
    lines.reserve(2 + 2 * summary.missed.size());
    lines.push_back(heading(summary, words));
    for (const AnsweredQuestion& question : summary.missed) {
        lines.push_back(question.question);
        lines.push_back(answersLine(question, words));
    }
    // The summary may hold fewer questions than were missed: 1000 held out of 1028 leaves 28 to
    // count here.
    if (summary.missedCount > summary.missed.size())
        lines.push_back(moreQuestions(summary.missedCount - summary.missed.size(), words));
    return lines;
}

// No closing count is added here, even when the summary is cut short: how many questions fit is
// known only once the page is made.
std::string printedText(const std::string& title, const Summary& summary, const SummaryWords& words)
{
    const std::string end = "\r\n";
    // U+2028 in UTF-8: a line break inside the question's row.
    const std::string separator = "\xE2\x80\xA8";
    // The doubled line ends leave a blank line after the title and after the counts. The heading
    // is followed directly by the questions.
    std::string text = title + end + end + countsLine(summary, words) + end + end + heading(summary, words) + end;
    for (const AnsweredQuestion& question : summary.missed)
        text += question.question + separator + answersLine(question, words) + end;
    return text;
}

std::string printedFoot(const std::string& date, int page, int pages, const SummaryWords& words)
{
    // The casts expect page numbers that are not negative: a negative one would turn into a huge
    // count.
    return date + "   " + filled(words.page, static_cast<std::size_t>(page), static_cast<std::size_t>(pages));
}

}   // namespace zelmora::record
