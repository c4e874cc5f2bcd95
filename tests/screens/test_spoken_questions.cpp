// SPDX-License-Identifier: GPL-3.0-or-later
// Questions read aloud, through the recording speaker: BottoneAscolta on every screen reads the
// question on screen, the menu option reads each new question once (a right answer first says
// "bravo!", a wrong one "riprova"), a new question stops the one being read, and without an
// Italian voice neither the button nor the option shows.
#include "app/ScreenRegistry.h"
#include "base/Switches.h"
#include "exercises/ExerciseScreen.h"
#include "exercises/ExerciseVoice.h"
#include "exercises/models/NumberLineScreen.h"
#include "numbers/SpokenNumbers.h"
#include "numbers/SpokenOrder.h"
#include "screens/ArithmeticFixture.h"

#include <QCheckBox>

namespace zelmora::testing {
namespace {

const QString kButton = QStringLiteral("BottoneAscolta");

// Form21 asking a + b.
std::vector<double> sumOf(int a, int b)
{
    return {slot(a + b, 17, 4), slot(b, a + b)};
}

QStringList exerciseScreens()
{
    QStringList names;
    for (const ScreenRow& row : screenRegistry())
        if (row.menu) names.append(QString::fromLatin1(row.name));
    return names;
}

class SpokenQuestionsTest : public ArithmeticFixture {
protected:
    void SetUp() override
    {
        ArithmeticFixture::SetUp();
        app->settings = Settings(soundDir.filePath(QStringLiteral("zelmora.conf")));
    }
    ExerciseScreen* screen() { return qobject_cast<ExerciseScreen*>(top()); }
    // The word after an answer waits for the feedback sound.
    static void waitForTheSound() { QTest::qWait(ExerciseVoice::kAfterFeedbackSoundMs + 150); }
    // The problems of the page's layout that concern the speaker button.
    std::string buttonProblems()
    {
        QCoreApplication::processEvents();
        QStringList mine;
        for (const QString& p : QString::fromStdString(layoutProblems(top())).split(QStringLiteral(", ")))
            if (p.contains(kButton)) mine.append(p);
        return mine.join(QStringLiteral(", ")).toStdString();
    }
    // Opens a screen with whatever draws, alone: the one before is unloaded, so every control
    // found is the new screen's.
    void openAlone(const QString& name)
    {
        withAnyDraws([&] {
            if (top()) app->nav().unload(top()->objectName());
            settle();
            open(name);
        });
    }
};

// --- the button on every screen --------------------------------------------------------------------

class EveryScreenTest : public SpokenQuestionsTest, public ::testing::WithParamInterface<std::tuple<QString, bool>> {};

TEST_P(EveryScreenTest, TheButtonStandsFreeAndReadsTheQuestionOnScreen)
{
    const auto [name, whiteboard] = GetParam();
    app->state.Lavagna = whiteboard;
    window().resize(1920, 1080);
    withAnyDraws([&] { open(name); });
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(shown(kButton));
    EXPECT_EQ(buttonProblems(), "");

    const QString question = screen()->spokenQuestion();
    EXPECT_FALSE(question.trimmed().isEmpty());
    speaker.clear();
    click(kButton);
    EXPECT_EQ(speaker.said, QStringList{question});
    // The button never takes the focus from the answer.
    EXPECT_FALSE(find<QWidget>(kButton)->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(AllScreens, EveryScreenTest,
                         ::testing::Combine(::testing::ValuesIn(exerciseScreens()), ::testing::Bool()),
                         [](const auto& info) {
                             return std::get<0>(info.param).toStdString()
                                    + (std::get<1>(info.param) ? "_Whiteboard" : "_Desk");
                         });

// --- what the screens read, from what they show ----------------------------------------------------

TEST_F(SpokenQuestionsTest, ScreensReadTheNumbersTheyShow)
{
    // Comparing: the two numbers as shown.
    openAlone(QStringLiteral("Form10"));
    const int left = labelText(QStringLiteral("EtNumero(0)")).trimmed().toInt();
    const int right = labelText(QStringLiteral("EtNumero(1)")).trimmed().toInt();
    click(kButton);
    EXPECT_EQ(speaker.said.last(), QString::fromStdString(numbers::spokenComparison(left, right, false)));

    // The next number: the one before the blank.
    openAlone(QStringLiteral("Form13"));
    const int before = labelText(QStringLiteral("EtichettaNumero")).trimmed().section(QLatin1Char(' '), 0, 0).toInt();
    click(kButton);
    EXPECT_EQ(speaker.said.last(), QStringLiteral("qual \u00e8 il numero che viene dopo %1?")
                                       .arg(QString::fromStdString(numbers::withArticle(before))));

    // Ordering: the numbers on the buttons, in their order.
    openAlone(QStringLiteral("Form11"));
    std::vector<int> shownNumbers;
    for (int i = 0; i < 7; ++i)
        shownNumbers.push_back(
            find<QAbstractButton>(Page::indexed(QStringLiteral("ComandoNumero"), i))->text().trimmed().toInt());
    click(kButton);
    EXPECT_EQ(speaker.said.last(), QString::fromStdString(numbers::spokenOrdering(shownNumbers, true, false)));

    // The number in words, to be written in digits.
    openAlone(QStringLiteral("Form7"));
    const QString words = labelText(QStringLiteral("EtichettaNumero")).trimmed().toLower();
    click(kButton);
    EXPECT_EQ(speaker.said.last(), QStringLiteral("scrivi in cifre: ") + words);
}

TEST_F(SpokenQuestionsTest, TheSolvedStateReadsTheQuestionWithItsAnswer)
{
    openWith(QStringLiteral("Form21"), sumOf(4, 3));
    click(kButton);
    EXPECT_EQ(speaker.said.last(), QStringLiteral("quattro pi\u00f9 tre"));
    queueRightSound();
    answer(QStringLiteral("7"));
    ASSERT_TRUE(screen()->solved());
    click(kButton);
    EXPECT_EQ(speaker.said.last(), QStringLiteral("quattro pi\u00f9 tre fa sette"));

    // A new type chosen in the solved state shows a new question, unsolved: never its answer.
    queueExercise(sumOf(9, 2));
    trigger(QStringLiteral("mnusomma"));
    ASSERT_TRUE(screen()->solved());
    click(kButton);
    EXPECT_EQ(speaker.said.last(), QStringLiteral("nove pi\u00f9 due"));
}

// --- reading every new question ---------------------------------------------------------------------

TEST_F(SpokenQuestionsTest, TheOptionReadsEachNewQuestionOnceAndTheWordsAfterAnAnswer)
{
    app->state.Voce = true;
    setWaitMode(false);
    openWith(QStringLiteral("Form21"), sumOf(4, 3));
    EXPECT_EQ(speaker.said, QStringList{QStringLiteral("quattro pi\u00f9 tre")});

    speaker.clear();
    answer(QStringLiteral("6"));
    EXPECT_EQ(speaker.said, QStringList());   // not before the sound has played
    waitForTheSound();
    EXPECT_EQ(speaker.said, QStringList{QStringLiteral("riprova")});

    // Automatic mode: the next question comes with the praise, and is read once.
    speaker.clear();
    queueRightSound();
    queueExercise(sumOf(9, 2));
    answer(QStringLiteral("7"));
    waitForTheSound();
    EXPECT_EQ(speaker.said, QStringList{QStringLiteral("bravo! nove pi\u00f9 due")});
    EXPECT_EQ(speaker.events.first(), QStringLiteral("stop"));
}

TEST_F(SpokenQuestionsTest, WaitModePraisesTheSolvedExerciseAndAvantiReadsTheNextOne)
{
    app->state.Voce = true;
    openWith(QStringLiteral("Form21"), sumOf(4, 3));
    speaker.clear();
    queueRightSound();
    answer(QStringLiteral("7"));
    waitForTheSound();
    EXPECT_EQ(speaker.said, QStringList{QStringLiteral("bravo! quattro pi\u00f9 tre fa sette")});

    // A new question stops what is being read, then is read.
    speaker.clear();
    queueExercise(sumOf(9, 2));
    click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(speaker.events, (QStringList{QStringLiteral("stop"), QStringLiteral("say:nove pi\u00f9 due")}));
}

TEST_F(SpokenQuestionsTest, ANewQuestionStopsTheOneReadAndWaitingPraiseIsDropped)
{
    // The option off: the button reads, a new question still silences it.
    setWaitMode(false);
    openWith(QStringLiteral("Form21"), sumOf(4, 3));
    click(kButton);
    speaker.clear();
    queueExercise(sumOf(9, 2));
    trigger(QStringLiteral("mnusomma"));   // the type menu poses a new question
    EXPECT_EQ(speaker.events, QStringList{QStringLiteral("stop")});

    // The option on: a question posed while the praise waits for the sound replaces it.
    app->state.Voce = true;
    speaker.clear();
    queueRightSound();
    queueExercise(sumOf(5, 5));
    answer(QStringLiteral("11"));
    queueExercise(sumOf(6, 1));
    trigger(QStringLiteral("mnusomma"));
    waitForTheSound();
    EXPECT_EQ(speaker.said, QStringList{QStringLiteral("sei pi\u00f9 uno")});
}

TEST_F(SpokenQuestionsTest, ASeriesReadsEachOfItsQuestionsOnce)
{
    app->state.Voce = true;
    withAnyDraws([&] { open(QStringLiteral("Form18")); });
    auto* line = qobject_cast<models::NumberLineScreen*>(top());
    ASSERT_NE(line, nullptr);
    const QString asked = QStringLiteral("quale numero va sulla tacca rossa?");
    EXPECT_EQ(speaker.said, QStringList{asked});
    speaker.clear();
    withAnyDraws([&] { answer(QString::number(line->series().expected())); });
    waitForTheSound();
    EXPECT_EQ(speaker.said, QStringList{QStringLiteral("bravo! ") + asked});
}

// --- without a voice ----------------------------------------------------------------------------

TEST_F(SpokenQuestionsTest, NoVoiceNoButtonNoOptionUntilOneIsFound)
{
    speaker.setAvailable(false);
    withAnyDraws([&] { open(QStringLiteral("FormMenu")); });
    EXPECT_FALSE(shown(QStringLiteral("CheckVoce")));
    EXPECT_GE(speaker.prepared, 1);
    withAnyDraws([&] { open(QStringLiteral("Form21")); });
    EXPECT_FALSE(shown(kButton));
    app->state.Voce = true;   // remembered from a run that had a voice
    withAnyDraws([&] { trigger(QStringLiteral("mnusomma")); });
    EXPECT_TRUE(speaker.said.isEmpty());

    // The engine finds its voice later: the button and the option appear.
    speaker.setAvailable(true);
    EXPECT_TRUE(shown(kButton));
    EXPECT_TRUE(shown(QStringLiteral("CheckVoce")));
}

TEST_F(SpokenQuestionsTest, TheOptionIsRememberedAndShowsTheModeInForce)
{
    withAnyDraws([&] { open(QStringLiteral("FormMenu")); });
    auto* check = find<QCheckBox>(QStringLiteral("CheckVoce"));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text(), QStringLiteral("leggi le domande ad alta voce"));
    EXPECT_FALSE(check->isChecked());
    check->click();
    EXPECT_TRUE(app->state.Voce);
    EXPECT_TRUE(Settings(soundDir.filePath(QStringLiteral("zelmora.conf"))).isOn(*findSwitch(QStringLiteral("voce"))));
    check->click();
    EXPECT_FALSE(app->state.Voce);
    EXPECT_FALSE(Settings(soundDir.filePath(QStringLiteral("zelmora.conf"))).isOn(*findSwitch(QStringLiteral("voce"))));
    window().resize(1920, 1080);
    QCoreApplication::processEvents();
    EXPECT_EQ(layoutProblems(top()), "");
}

}   // namespace
}   // namespace zelmora::testing
