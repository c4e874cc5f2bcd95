// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a visit without widgets: how answers group into questions, the summary made of
// them, and how it reads on the screen and on paper.
#include "exercises/AnswerRecord.h"
#include "exercises/SummaryText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zelmora::record;

namespace {

// One answer as a test writes it down; the fields stand in the order of the arguments of
// AnswerRecord::add().
struct Given {
    std::string question;
    std::string answer;
    bool right;
    std::string rightAnswer;
};

// Replays the answers in list order. The order matters: whether an answer joins the question
// before it or opens a new one depends on what came just before.
AnswerRecord recordOf(const std::vector<Given>& answers)
{
    AnswerRecord record;
    for (const Given& g : answers) record.add(g.question, g.answer, g.right, g.rightAnswer);
    return record;
}

// Keeps order and duplicates, so a test can see that the same words were missed twice as two
// separate entries.
std::vector<std::string> questionsOf(const Summary& summary)
{
    std::vector<std::string> questions;
    for (const AnsweredQuestion& q : summary.missed) questions.push_back(q.question);
    return questions;
}

}   // namespace

// Seven answers make four questions: 7 + 8 (14, 16, then 15), 3 + 4, 7 + 8 again (13, then 15) and
// 9 + 9. The counts are of answers, 3 right and 4 wrong, while `missed` holds questions, so 3 + 4
// drops out and three remain.
TEST(AnswerRecord, WrongAnswersGroupUnderTheirQuestionUntilItIsAnsweredRight)
{
    const AnswerRecord record = recordOf({
        {"7 + 8 =", "14", false, "15"},
        {"7 + 8 =", "16", false, "15"},
        {"7 + 8 =", "15", true, "15"},
        {"3 + 4 =", "7", true, "7"},
        // The same question posed again later is a question of its own.
        {"7 + 8 =", "13", false, "15"},
        {"7 + 8 =", "15", true, "15"},
        {"9 + 9 =", "19", false, "18"},
    });
    EXPECT_EQ(record.right(), 3u);
    EXPECT_EQ(record.wrong(), 4u);
    ASSERT_EQ(record.questions().size(), 4u);

    const Summary summary = record.summary();
    EXPECT_EQ(summary.right, 3u);
    EXPECT_EQ(summary.wrong, 4u);
    // ASSERT rather than EXPECT: the lines below index into the list and must not run when it is
    // shorter.
    ASSERT_EQ(summary.missed.size(), 3u);
    EXPECT_EQ(summary.missed[0].wrongAnswers, (std::vector<std::string>{"14", "16"}));
    EXPECT_TRUE(summary.missed[0].answeredRight);
    EXPECT_EQ(summary.missed[1].wrongAnswers, (std::vector<std::string>{"13"}));
    EXPECT_EQ(summary.missed[2].question, "9 + 9 =");
    EXPECT_EQ(summary.missed[2].rightAnswer, "18");
    // The last question never got its right answer; it is still listed as missed, only with this
    // flag down.
    EXPECT_FALSE(summary.missed[2].answeredRight);
}

// No right answer closes a question here, so only the change of question can separate the entries.
// The last two share their words but expect 7 and 8: the text and the right answer together tell
// one question from another.
TEST(AnswerRecord, AnotherQuestionPosedBeforeARightAnswerStartsANewEntry)
{
    // A new exercise type chosen, or a new exercise after a worksheet: the open question is left.
    const AnswerRecord record = recordOf({
        {"7 + 8 =", "14", false, "15"},
        {"12 - 5 =", "8", false, "7"},
        // Same words, other right answer: another drawing of the same kind, for instance.
        {"12 - 5 =", "6", false, "8"},
    });
    EXPECT_EQ(questionsOf(record.summary()), (std::vector<std::string>{"7 + 8 =", "12 - 5 =", "12 - 5 ="}));
}

// The question answered last must go as well as the lists and counts; the answer added after
// clear() would show a leftover by its entry holding more than "4".
TEST(AnswerRecord, ClearForgetsEverything)
{
    AnswerRecord record = recordOf({{"1 + 1 =", "3", false, "2"}, {"1 + 1 =", "2", true, "2"}});
    record.clear();
    EXPECT_TRUE(record.empty());
    EXPECT_EQ(record.right(), 0u);
    EXPECT_EQ(record.wrong(), 0u);
    EXPECT_TRUE(record.summary().missed.empty());
    // After a reset the same question opens afresh rather than joining the forgotten one.
    record.add("1 + 1 =", "4", false, "2");
    ASSERT_EQ(record.questions().size(), 1u);
    EXPECT_EQ(record.questions()[0].wrongAnswers, (std::vector<std::string>{"4"}));
}

// Three wrong answers fall on two questions. Two wrong answers take the plural "risposte date",
// one takes the singular "risposta data", and an empty answer is shown as (vuoto) so that it can
// be seen. The right answer 15 that closed the first question is not listed among the answers
// given.
TEST(SummaryText, CountsThenEachMissedQuestionWithItsWrongAndRightAnswers)
{
    const AnswerRecord record = recordOf({
        {"7 + 8 =", "14", false, "15"},
        {"7 + 8 =", "", false, "15"},
        {"7 + 8 =", "15", true, "15"},
        {"abaco: 14", "QUATTRO", false, "QUATTORDICI"},
    });
    const Summary summary = record.summary();
    EXPECT_EQ(countsLine(summary), "Giuste: 1     Sbagliate: 3");
    EXPECT_EQ(missedLines(summary), (std::vector<std::string>{
                                        "Da ripassare:",
                                        "7 + 8 =",
                                        "      risposte date: 14;  (vuoto)      risposta giusta: 15",
                                        "abaco: 14",
                                        "      risposta data: QUATTRO      risposta giusta: QUATTORDICI",
                                    }));
}

// Having nothing to list has two causes with a sentence each: no answer at all, or right answers
// only.
TEST(SummaryText, ASentenceWhenNothingWasMissed)
{
    EXPECT_EQ(missedLines(AnswerRecord{}.summary()), (std::vector<std::string>{"Ancora nessuna risposta."}));
    EXPECT_EQ(missedLines(recordOf({{"1 + 1 =", "2", true, "2"}}).summary()),
              (std::vector<std::string>{"Nessuna risposta sbagliata."}));
}

// The 25 answers are 0 to 24: ten are listed and 25 - 10 = 15 are counted. The answer "10" equals
// the right answer but is passed as wrong and counted so, because the record goes by the flag and
// does not compare the texts.
TEST(SummaryText, AQuestionMissedOverAndOverListsTheFirstAnswersAndHowManyMore)
{
    AnswerRecord record;
    for (int i = 0; i < 25; ++i) record.add("5 + 5 =", std::to_string(i), false, "10");
    const std::vector<std::string> lines = missedLines(record.summary());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2],
              "      risposte date: 0;  1;  2;  3;  4;  5;  6;  7;  8;  9;  (e altre 15)      risposta giusta: 10");
}

// The bytes E2 80 A8 are U+2028, the line separator: it breaks the line between a question and its
// answers without ending the row, which only \r\n does. Replacing it with \r\n would split each
// question into two rows.
TEST(SummaryText, OnPaperEachQuestionKeepsItsAnswersOnOneRow)
{
    const Summary summary = recordOf({{"2 + 2 =", "5", false, "4"}, {"3 + 3 =", "7", false, "6"}}).summary();
    EXPECT_EQ(printedText("Riepilogo", summary),
              "Riepilogo\r\n\r\nGiuste: 0     Sbagliate: 2\r\n\r\nDa ripassare:\r\n"
              "2 + 2 =\xE2\x80\xA8      risposta data: 5      risposta giusta: 4\r\n"
              "3 + 3 =\xE2\x80\xA8      risposta data: 7      risposta giusta: 6\r\n");
    EXPECT_EQ(printedText("R", AnswerRecord{}.summary()),
              "R\r\n\r\nGiuste: 0     Sbagliate: 0\r\n\r\nAncora nessuna risposta.\r\n");
    EXPECT_EQ(moreQuestions(1), "... e un'altra domanda.");
    EXPECT_EQ(moreQuestions(28), "... e altre 28 domande.");
    EXPECT_EQ(printedFoot("1\u00ba marzo 2027", 1, 1), "1\u00ba marzo 2027   pagina 1 di 1");
}

// Each of the five questions is missed once and then answered right. The limit of 2 shortens only
// the list: `missedCount` and the count of right answers stay at 5. The screen lines are one
// heading, two lines for each of two questions and the closing line, 1 + 4 + 1 = 6, and that line
// counts 5 - 2 = 3.
TEST(SummaryText, ASummaryOfTheFirstQuestionsCountsTheRest)
{
    AnswerRecord record;
    for (int i = 0; i < 5; ++i) {
        record.add(std::to_string(i) + " + 1 =", "0", false, std::to_string(i + 1));
        record.add(std::to_string(i) + " + 1 =", std::to_string(i + 1), true, std::to_string(i + 1));
    }
    const Summary summary = record.summary(2);
    EXPECT_EQ(summary.missedCount, 5u);
    EXPECT_EQ(questionsOf(summary), (std::vector<std::string>{"0 + 1 =", "1 + 1 ="}));
    EXPECT_EQ(summary.right, 5u);
    const std::vector<std::string> lines = missedLines(summary);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.back(), "... e altre 3 domande.");
    // On paper the rows are the questions the summary holds; the page counts the rest.
    const std::string printed = printedText("R", summary);
    EXPECT_NE(printed.find("1 + 1 ="), std::string::npos);
    EXPECT_EQ(printed.find("2 + 1 ="), std::string::npos);
}
