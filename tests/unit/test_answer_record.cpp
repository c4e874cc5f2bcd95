// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a visit without widgets: how answers group into questions, the summary made of
// them, and how it reads on the screen and on one printed page.
#include "exercises/AnswerRecord.h"
#include "exercises/SummaryText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zelmora::record;

namespace {

struct Given {
    std::string question;
    std::string answer;
    bool right;
    std::string rightAnswer;
};

AnswerRecord recordOf(const std::vector<Given>& answers)
{
    AnswerRecord record;
    for (const Given& g : answers) record.add(g.question, g.answer, g.right, g.rightAnswer);
    return record;
}

std::vector<std::string> questionsOf(const Summary& summary)
{
    std::vector<std::string> questions;
    for (const AnsweredQuestion& q : summary.missed) questions.push_back(q.question);
    return questions;
}

}   // namespace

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
    ASSERT_EQ(summary.missed.size(), 3u);
    EXPECT_EQ(summary.missed[0].wrongAnswers, (std::vector<std::string>{"14", "16"}));
    EXPECT_TRUE(summary.missed[0].answeredRight);
    EXPECT_EQ(summary.missed[1].wrongAnswers, (std::vector<std::string>{"13"}));
    EXPECT_EQ(summary.missed[2].question, "9 + 9 =");
    EXPECT_EQ(summary.missed[2].rightAnswer, "18");
    EXPECT_FALSE(summary.missed[2].answeredRight);
}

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
                                        "      sbagliate: 14;  (vuoto)      giusta: 15",
                                        "abaco: 14",
                                        "      sbagliate: QUATTRO      giusta: QUATTORDICI",
                                    }));
}

TEST(SummaryText, ASentenceWhenNothingWasMissed)
{
    EXPECT_EQ(missedLines(AnswerRecord{}.summary()), (std::vector<std::string>{"Ancora nessuna risposta."}));
    EXPECT_EQ(missedLines(recordOf({{"1 + 1 =", "2", true, "2"}}).summary()),
              (std::vector<std::string>{"Nessuna risposta sbagliata."}));
}

TEST(SummaryText, AQuestionMissedOverAndOverListsTheFirstAnswersAndHowManyMore)
{
    AnswerRecord record;
    for (int i = 0; i < 25; ++i) record.add("5 + 5 =", std::to_string(i), false, "10");
    const std::vector<std::string> lines = missedLines(record.summary());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "      sbagliate: 0;  1;  2;  3;  4;  5;  6;  7;  8;  9;  (e altre 15)      giusta: 10");
}

TEST(SummaryText, APageHoldsWhatFitsAndSaysHowManyQuestionsAreLeftOut)
{
    AnswerRecord record;
    for (int i = 0; i < 30; ++i) record.add(std::to_string(i) + " + 1 =", "0", false, std::to_string(i + 1));
    const Summary summary = record.summary();

    // 4 lines of title and counts, the heading, then two lines a question: 10 lines hold two
    // questions and the line that counts the rest.
    const std::string page = pageText("Riepilogo", summary, PageRoom{10, 60});
    EXPECT_EQ(page, "Riepilogo\r\n\r\nGiuste: 0     Sbagliate: 30\r\n\r\nDa ripassare:\r\n"
                    "0 + 1 =\r\n      sbagliate: 0      giusta: 1\r\n"
                    "1 + 1 =\r\n      sbagliate: 0      giusta: 2\r\n"
                    "... e altre 28 domande.\r\n");

    // Lines longer than the paper is wide take the lines they wrap onto.
    const std::string narrow = pageText("Riepilogo", summary, PageRoom{12, 20});
    EXPECT_NE(narrow.find("0 + 1 ="), std::string::npos);
    EXPECT_EQ(narrow.find("1 + 1 ="), std::string::npos);
    EXPECT_NE(narrow.find("... e altre 29 domande."), std::string::npos);
}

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
    // The page counts every question it leaves out, whether the summary holds it or not.
    EXPECT_NE(pageText("R", summary, PageRoom{8, 60}).find("... e altre 4 domande."), std::string::npos);
}

TEST(SummaryText, APageWithRoomForAllHasNoCountOfTheRest)
{
    const Summary summary = recordOf({{"2 + 2 =", "5", false, "4"}, {"3 + 3 =", "7", false, "6"}}).summary();
    // Exactly full: the last question needs no line kept for the rest.
    const std::string page = pageText("R", summary, PageRoom{9, 60});
    EXPECT_NE(page.find("3 + 3 ="), std::string::npos);
    EXPECT_EQ(page.find("altre"), std::string::npos);
    // The default page holds a typical visit whole.
    EXPECT_EQ(pageText("R", summary).find("altre"), std::string::npos);
}
