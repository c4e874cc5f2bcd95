// SPDX-License-Identifier: GPL-3.0-or-later
// "Ripeti gli errori" on real screens: a question missed comes back three questions later, drawn
// again by the screen's own code from the values it was drawn from, on every exercise screen; it
// stops once answered right at the first try and is forgotten when the screen is left. Without
// it, every screen draws what it always drew from the same values.
#include "app/ScreenRegistry.h"
#include "exercises/ExerciseScreen.h"
#include "screens/ArithmeticFixture.h"

#include <random>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

// The draws of an addition of Form21's first type: the sum, then the second addend.
std::vector<double> addition(int sum, int second)
{
    return {slot(sum, 17, 4), slot(second, sum)};
}

class RepeatErrorsTest : public ArithmeticFixture {
protected:
    void SetUp() override
    {
        ArithmeticFixture::SetUp();
        setWaitMode(false);   // a right answer brings the next question at once
    }
    ExerciseScreen* screen() { return dynamic_cast<ExerciseScreen*>(top()); }
    // A right answer to an addition shown, and the next one drawn from `next` (none: replayed).
    void answerRight(const QString& typed, const std::vector<double>* next = nullptr)
    {
        queueRightSound();
        if (next) queueExercise(*next);
        answer(typed);
    }
    // A step that may draw anything, from values spread differently for each step.
    void withVariedDraws(unsigned seed, const std::function<void()>& step)
    {
        std::mt19937 engine(seed);
        std::uniform_real_distribution<double> r(0.0, 1.0);
        for (int i = 0; i < 400; ++i) random.push(r(engine));
        step();
        random.clear();
    }
};

struct VisitCase {
    bool ripeti;
    const char* fifth;   // the question after the four answered right
};

class RepeatOnForm21 : public RepeatErrorsTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(RepeatOnForm21, AMissedQuestionComesBackOnlyWithRipeti)
{
    app->state.Ripeti = GetParam().ripeti;
    openWith(QStringLiteral("Form21"), addition(12, 5));
    EXPECT_EQ(question(), withBlanks("·7·+··5·=·_________"));
    answer(QStringLiteral("11"));   // wrong at the first try
    EXPECT_EQ(errati(), QStringLiteral(" 1"));

    const std::vector<double> second = addition(9, 4), third = addition(15, 6), fourth = addition(18, 10);
    answerRight(QStringLiteral("12"), &second);
    EXPECT_EQ(question(), withBlanks("·5·+··4·=·_________"));
    answerRight(QStringLiteral("9"), &third);
    EXPECT_EQ(question(), withBlanks("·9·+··6·=·_________"));
    answerRight(QStringLiteral("15"), &fourth);
    EXPECT_EQ(question(), withBlanks("·8·+··10·=·_________"));

    const std::vector<double> fresh = addition(20, 1);
    answerRight(QStringLiteral("18"), GetParam().ripeti ? nullptr : &fresh);
    EXPECT_EQ(question(), withBlanks(GetParam().fifth));
    EXPECT_EQ(random.remaining(), 0u);

    // Answered right at the first try, it does not come back.
    const std::vector<double> next[] = {addition(6, 2), addition(7, 3), addition(8, 4), addition(11, 5),
                                        addition(13, 6)};
    for (const std::vector<double>& draws : next) {
        answerRight(QString::number(screen()->expected()), &draws);
        EXPECT_NE(question(), withBlanks("·7·+··5·=·_________"));
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, RepeatOnForm21,
                         ::testing::Values(VisitCase{true, "·7·+··5·=·_________"},
                                           VisitCase{false, "·19·+··1·=·_________"}),
                         [](const auto& info) { return std::string(info.param.ripeti ? "Ripeti" : "Senza"); });

TEST_F(RepeatErrorsTest, LeavingTheScreenForgetsTheQuestionsMissed)
{
    app->state.Ripeti = true;
    openWith(QStringLiteral("Form21"), addition(12, 5));
    answer(QStringLiteral("11"));
    withAnyDraws([this] { app->nav().unload(QStringLiteral("Form21")); });
    settle();

    // A new visit: four new questions, each from its own values, none asked again.
    openWith(QStringLiteral("Form21"), addition(9, 4));
    const std::vector<double> next[] = {addition(15, 6), addition(18, 10), addition(20, 1), addition(6, 2)};
    for (const std::vector<double>& draws : next) {
        const QString typed = QString::number(screen()->expected());
        answerRight(typed, &draws);
        EXPECT_NE(question(), withBlanks("·7·+··5·=·_________"));
    }
    EXPECT_EQ(question(), withBlanks("·4·+··2·=·_________"));
}

TEST_F(RepeatErrorsTest, WithEveryAnswerRightTheQuestionsAreTheSameWithOrWithoutRipeti)
{
    const std::vector<double> draws[] = {addition(12, 5), addition(9, 4), addition(15, 6), addition(18, 10),
                                         addition(20, 1)};
    QStringList asked[2];
    for (const bool ripeti : {false, true}) {
        app->state.Ripeti = ripeti;
        openWith(QStringLiteral("Form21"), draws[0]);
        asked[ripeti].append(question());
        for (std::size_t i = 1; i < std::size(draws); ++i) {
            answerRight(QString::number(screen()->expected()), &draws[i]);
            asked[ripeti].append(question());
        }
        withAnyDraws([this] { app->nav().unload(QStringLiteral("Form21")); });
        settle();
    }
    EXPECT_EQ(asked[0], asked[1]);
    EXPECT_EQ(asked[0].size(), 5);
    EXPECT_EQ(asked[0].removeDuplicates(), 0);
}

// Every exercise screen draws a missed question again from the values it was drawn from, after at
// least three others (a series of questions counts each of its own), and never straight after
// itself: the replay depends on no family's own code. The answers go through the protocol's own
// steps, as each family's controls would give them. A visit in which the screen's own draw happens
// to hit the missed question before its turn (it then counts as asked) is tried again with other
// values.
TEST_F(RepeatErrorsTest, EveryExerciseScreenAsksAMissedQuestionAgain)
{
    app->state.Ripeti = true;
    unsigned seed = 1;
    const auto same = [](const record::AnsweredQuestion& a, const record::AnsweredQuestion& b) {
        return a.question == b.question && a.rightAnswer == b.rightAnswer;
    };
    for (const ScreenRow& row : screenRegistry()) {
        if (!row.profile) continue;
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        std::ptrdiff_t returnedAt = -1;
        for (int visit = 0; visit < 5 && returnedAt < 4; ++visit) {
            withVariedDraws(seed++, [&] { open(name); });
            ExerciseScreen* exercise = screen();
            ASSERT_NE(exercise, nullptr);
            withVariedDraws(seed++, [&] { exercise->Sbagliato(); });
            const auto& asked = exercise->answerRecord().questions();
            returnedAt = -1;
            for (int answers = 0; answers < 80 && returnedAt < 0; ++answers) {
                withVariedDraws(seed++, [&] { exercise->Giusto(); });
                for (std::size_t i = 1; i < asked.size() && returnedAt < 0; ++i)
                    if (same(asked[i], asked.front())) returnedAt = std::ptrdiff_t(i);
            }
            ASSERT_GT(returnedAt, 0) << "never asked again: " << asked.front().question;
            if (returnedAt >= 4) {
                EXPECT_FALSE(same(asked[returnedAt], asked[returnedAt - 1]))
                    << "asked twice in a row: " << asked[returnedAt].question;
            }
            withAnyDraws([&] { app->nav().unload(name); });
            settle();
        }
        EXPECT_GE(returnedAt, 4) << "back before three other questions";
    }
}

}   // namespace
