// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/SummaryText.h"

#include <algorithm>

namespace zelmora::record {

namespace {

const std::string kIndent = "      ";

std::string shownAnswer(const std::string& given)
{
    // Enter on an empty box counts on some screens: it is listed, not left invisible.
    return given.empty() ? std::string("(vuoto)") : given;
}

std::string answersLine(const AnsweredQuestion& question)
{
    std::string line = kIndent + "sbagliate: ";
    const std::size_t shown = std::min(question.wrongAnswers.size(), kWrongAnswersShown);
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) line += ";  ";
        line += shownAnswer(question.wrongAnswers[i]);
    }
    if (question.wrongAnswers.size() > shown)
        line += ";  (e altre " + std::to_string(question.wrongAnswers.size() - shown) + ")";
    line += "      giusta: " + question.rightAnswer;
    return line;
}

// How many printed lines a line takes once the printer wraps it.
std::size_t printedLines(const std::string& line, std::size_t width)
{
    return std::max<std::size_t>(1, (line.size() + width - 1) / std::max<std::size_t>(1, width));
}

}   // namespace

std::string countsLine(const Summary& summary)
{
    return "Giuste: " + std::to_string(summary.right) + "     Sbagliate: " + std::to_string(summary.wrong);
}

std::string moreQuestions(std::size_t count)
{
    return "... e altre " + std::to_string(count) + " domande.";
}

namespace {

std::string heading(const Summary& summary)
{
    if (summary.missedCount > 0) return "Da ripassare:";
    return summary.right + summary.wrong == 0 ? "Ancora nessuna risposta." : "Nessuna risposta sbagliata.";
}

}   // namespace

std::vector<std::string> missedLines(const Summary& summary)
{
    std::vector<std::string> lines;
    lines.reserve(2 + 2 * summary.missed.size());
    lines.push_back(heading(summary));
    for (const AnsweredQuestion& question : summary.missed) {
        lines.push_back(question.question);
        lines.push_back(answersLine(question));
    }
    if (summary.missedCount > summary.missed.size())
        lines.push_back(moreQuestions(summary.missedCount - summary.missed.size()));
    return lines;
}

std::string pageText(const std::string& title, const Summary& summary, PageRoom room)
{
    const std::string end = "\r\n";
    const std::string counts = countsLine(summary);
    std::string text = title + end + end + counts + end + end;
    std::size_t used = printedLines(title, room.lineWidth) + printedLines(counts, room.lineWidth) + 2;

    // The heading or the sentence, then the questions two lines at a time; one line is kept for
    // saying how many did not fit.
    text += heading(summary) + end;
    ++used;
    std::size_t printed = 0;
    for (const AnsweredQuestion& question : summary.missed) {
        const std::string answers = answersLine(question);
        const std::size_t needed =
            printedLines(question.question, room.lineWidth) + printedLines(answers, room.lineWidth);
        const bool last = printed + 1 == summary.missedCount;
        if (used + needed + (last ? 0 : 1) > room.lines) break;
        text += question.question + end + answers + end;
        used += needed;
        ++printed;
    }
    if (printed < summary.missedCount) text += moreQuestions(summary.missedCount - printed) + end;
    return text;
}

}   // namespace zelmora::record
