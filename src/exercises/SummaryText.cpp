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
    return "Risposte giuste: " + std::to_string(summary.right)
           + "     Risposte sbagliate: " + std::to_string(summary.wrong);
}

std::vector<std::string> missedLines(const Summary& summary)
{
    if (summary.missed.empty())
        return {summary.right + summary.wrong == 0 ? "Ancora nessuna risposta." : "Nessuna risposta sbagliata."};
    std::vector<std::string> lines;
    lines.reserve(1 + 2 * summary.missed.size());
    lines.emplace_back("Da ripassare:");
    for (const AnsweredQuestion& question : summary.missed) {
        lines.push_back(question.question);
        lines.push_back(answersLine(question));
    }
    return lines;
}

std::string pageText(const std::string& title, const Summary& summary, PageRoom room)
{
    const std::string end = "\r\n";
    const std::string counts = countsLine(summary);
    std::string text = title + end + end + counts + end + end;
    std::size_t used = printedLines(title, room.lineWidth) + printedLines(counts, room.lineWidth) + 2;

    const std::vector<std::string> lines = missedLines(summary);
    // The heading or the sentence, then the questions two lines at a time; one line is kept for
    // saying how many did not fit.
    text += lines.front() + end;
    ++used;
    std::size_t printed = 0;
    for (std::size_t i = 1; i + 1 < lines.size(); i += 2) {
        const std::size_t needed = printedLines(lines[i], room.lineWidth) + printedLines(lines[i + 1], room.lineWidth);
        const bool last = i + 2 >= lines.size();
        if (used + needed + (last ? 0 : 1) > room.lines) break;
        text += lines[i] + end + lines[i + 1] + end;
        used += needed;
        ++printed;
    }
    if (printed < summary.missed.size())
        text += "... e altre " + std::to_string(summary.missed.size() - printed) + " domande." + end;
    return text;
}

}   // namespace zelmora::record
