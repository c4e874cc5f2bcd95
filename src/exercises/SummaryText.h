// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the summary of a visit reads, in the window and on paper: the counts, then each question
// answered wrong, on a line of its own, with the answers given and the right one on the next.
// Plain C++.
#include "exercises/AnswerRecord.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zelmora::record {

// A question answered wrong again and again lists this many of its wrong answers, then how many
// more there were: the line stays readable and quick to lay out.
inline constexpr std::size_t kWrongAnswersShown = 10;

// The words of the summary, Italian unless the caller gives a language's own; %1 and %2 stand for
// the numbers.
struct SummaryWords {
    std::string counts = "Giuste: %1     Sbagliate: %2";
    std::string givenOne = "risposta data: ";
    std::string givenMany = "risposte date: ";
    std::string empty = "(vuoto)";
    std::string moreAnswers = "(e altre %1)";
    std::string right = "risposta giusta: ";
    std::string oneMoreQuestion = "... e un'altra domanda.";
    std::string moreQuestions = "... e altre %1 domande.";
    std::string toReview = "Da ripassare:";
    std::string noAnswer = "Ancora nessuna risposta.";
    std::string noneWrong = "Nessuna risposta sbagliata.";
    std::string page = "pagina %1 di %2";
};

// "Giuste: 12     Sbagliate: 3"
std::string countsLine(const Summary& summary, const SummaryWords& words = {});

// The heading and two lines per question answered wrong, in order, and how many more were missed
// where the summary holds only the first ones; a sentence when there is none.
std::vector<std::string> missedLines(const Summary& summary, const SummaryWords& words = {});

// "... e altre 28 domande."
std::string moreQuestions(std::size_t count, const SummaryWords& words = {});

// The line with the answers given to a question and the right one:
// "risposta data: 16      risposta giusta: 15".
std::string answersLine(const AnsweredQuestion& question, const SummaryWords& words = {});

// The summary on paper: the title, the counts, the heading, then one line a question answered
// wrong, the question and its answers parted by a line separator (U+2028), so that the two stay
// together on the page. Lines end with CR LF. The page maker leaves off the questions that do
// not fit and closes the page with moreQuestions.
std::string printedText(const std::string& title, const Summary& summary, const SummaryWords& words = {});

// "16 dicembre 2026   pagina 1 di 1".
std::string printedFoot(const std::string& date, int page, int pages, const SummaryWords& words = {});

}   // namespace zelmora::record
