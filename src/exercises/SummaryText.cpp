// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/SummaryText.h"

#include <algorithm>
#include <string>

namespace zelmora::record {

namespace {

const std::string kIndent = "      ";

std::string shownAnswer(const std::string& given)
{
    // Enter on an empty box counts on some screens: it is listed, not left invisible.
    return given.empty() ? std::string("(vuoto)") : given;
}

}   // namespace

std::string answersLine(const AnsweredQuestion& question)
{
    // Read by a parent too: the numbers are answers, not counts of mistakes.
    std::string line = kIndent + (question.wrongAnswers.size() == 1 ? "risposta data: " : "risposte date: ");
    const std::size_t shown = std::min(question.wrongAnswers.size(), kWrongAnswersShown);
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) line += ";  ";
        line += shownAnswer(question.wrongAnswers[i]);
    }
    if (question.wrongAnswers.size() > shown)
        line += ";  (e altre " + std::to_string(question.wrongAnswers.size() - shown) + ")";
    line += "      risposta giusta: " + question.rightAnswer;
    return line;
}

std::string countsLine(const Summary& summary)
{
    return "Giuste: " + std::to_string(summary.right) + "     Sbagliate: " + std::to_string(summary.wrong);
}

std::string moreQuestions(std::size_t count)
{
    if (count == 1) return "... e un'altra domanda.";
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

std::string printedText(const std::string& title, const Summary& summary)
{
    const std::string end = "\r\n";
    // U+2028 in UTF-8: a line break inside the question's row.
    const std::string separator = "\xE2\x80\xA8";
    std::string text = title + end + end + countsLine(summary) + end + end + heading(summary) + end;
    for (const AnsweredQuestion& question : summary.missed)
        text += question.question + separator + answersLine(question) + end;
    return text;
}

std::string printedFoot(const std::string& date, int page, int pages)
{
    return date + "   pagina " + std::to_string(page) + " di " + std::to_string(pages);
}

}   // namespace zelmora::record
