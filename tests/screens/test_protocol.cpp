// SPDX-License-Identifier: GPL-3.0-or-later
// The steps every exercise screen shares, driven through a real screen (Form21, "addizioni ")
// with scripted draws: answers, counters, icons and sounds, wait and automatic mode, reset,
// leaving, the information box and the return from a window opened over the screen.
#include "exercises/ExerciseScreen.h"
#include "screens/ArithmeticFixture.h"

using namespace zelmora;
using namespace zelmora::testing;

namespace {

// Used both to open the screen and to recognise it, as an entry of the navigator's stack and as
// the page's objectName.
const QString kForm21 = QStringLiteral("Form21");

// Form21 asking the sum of a + b (b may be 0; a never is).
std::vector<double> sumOf(int a, int b)
{
    // The screen draws the sum first, from 4 to 20, then the second addend from the values below
    // that sum, and gets the first addend by subtraction. So 4 + 3 is scripted as 7 and then 3,
    // and a + b has to lie between 4 and 20.
    return {slot(a + b, 17, 4), slot(b, a + b)};
}

// Drives Form21 with draws that must be queued before the action that consumes them, in the order
// in which the screen asks for them. A right answer takes a draw for its sound, a wrong one takes
// none, and a new exercise takes the draws of sumOf, followed by one more when the type in force
// has to place the blank.
class ProtocolTest : public ArithmeticFixture {
protected:
    // Form21 asking " 4 +  3 = _________", which expects 7.
    void openSeven() { openWith(kForm21, sumOf(4, 3)); }
    // The default fits openSeven. Another exercise needs its own sum passed in, as "11" for 9 + 2.
    void answerRight(const QString& typed = QStringLiteral("7"))
    {
        // Has to come before the answer, since the sound is drawn while the answer is being
        // checked.
        queueRightSound();
        answer(typed);
    }
    // The typed box and the counters as they stand.
    struct Snapshot {
        // The counters are held twice, as label text here and as numbers below, so a label that
        // drifts from the state shows up too.
        QString question, typed, esatti, errati;
        qint16 Esatti, Errati;
        bool text1Enabled, avantiEnabled;
        // Defaulted, so a member added later is compared without further work.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot()
    {
        // The values are matched by position to the members above. Several neighbours share a
        // type, so a swapped pair would still compile.
        return {question(),           text1()->text(),      esatti(), errati(), app->state.Esatti, app->state.Errati,
                text1()->isEnabled(), avanti()->isEnabled()};
    }
};

TEST_F(ProtocolTest, FirstQuestionShowsTheSadFaceAndBothCountersAtZero)
{
    app->state.Esatti = 5;   // left over: the start sets the counters to 0
    openSeven();
    EXPECT_EQ(question(), withBlanks("·4·+··3·=·_________"));
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaNo")));
    EXPECT_FALSE(shown(QStringLiteral("ComandoIconaSi")));
    EXPECT_EQ(esatti(), QStringLiteral("0"));
    EXPECT_EQ(errati(), QStringLiteral("0"));
    EXPECT_EQ(app->state.Esatti, 0);
    EXPECT_EQ(labelText(QStringLiteral("Label1")), QStringLiteral("Esatti"));
    EXPECT_EQ(labelText(QStringLiteral("Label2")), QStringLiteral("Errati"));
    EXPECT_TRUE(text1()->isEnabled());
    EXPECT_TRUE(text1()->text().isEmpty());
    EXPECT_TRUE(shown(QStringLiteral("BottoneAvanti")));
    EXPECT_FALSE(avanti()->isEnabled());
    EXPECT_EQ(avanti()->text(), QStringLiteral("avanti"));
}

// One text typed as the answer to 4 + 3, and whether it must count as 7.
struct TypedCase {
    const char* typed;
    bool right;
};

class StandardCheckTest : public ProtocolTest, public ::testing::WithParamInterface<TypedCase> {};

// The digits are joined and everything else is dropped: "-7" and "a7" both read as 7, while "7.0"
// reads as 70 and is wrong. A single space is not an empty box, so it is checked and counted as an
// error.
TEST_P(StandardCheckTest, KeepsTheDigitsOfTheTypedText)
{
    const TypedCase& c = GetParam();
    openSeven();
    // Sound 3 instead of the default 1 shows that the file name follows the draw. A wrong answer
    // has nothing queued because no.wav needs no draw.
    if (c.right) queueRightSound(3);
    answer(QString::fromLatin1(c.typed));
    // A counted value is written with a leading space, but the starting text is a plain "0".
    EXPECT_EQ(esatti(), c.right ? QStringLiteral(" 1") : QStringLiteral("0"));
    EXPECT_EQ(errati(), c.right ? QStringLiteral("0") : QStringLiteral(" 1"));
    EXPECT_EQ(app->state.Esatti, c.right ? 1 : 0);
    EXPECT_EQ(app->state.Errati, c.right ? 0 : 1);
    EXPECT_EQ(shown(QStringLiteral("ComandoIconaSi")), c.right);
    EXPECT_EQ(shown(QStringLiteral("ComandoIconaNo")), !c.right);
    EXPECT_EQ(playedSounds(), QStringList{c.right ? QStringLiteral("si3.wav") : QStringLiteral("no.wav")});
}

INSTANTIATE_TEST_SUITE_P(ExpectedSeven, StandardCheckTest,
                         ::testing::Values(TypedCase{"7", true}, TypedCase{"07", true}, TypedCase{" 7 ", true},
                                           TypedCase{"7a", true}, TypedCase{"a7", true}, TypedCase{"-7", true},
                                           TypedCase{"17", false}, TypedCase{"7.0", false}, TypedCase{"abc", false},
                                           TypedCase{" ", false}));

TEST_F(ProtocolTest, ATextWithoutDigitsIsZero)
{
    // Form23 can ask 0 + 0.
    openWith(QStringLiteral("Form23"), {kLowest, kLowest});
    // An assertion that stops the test, because the answer below proves nothing unless the
    // expected result really is 0.
    ASSERT_EQ(question(), withBlanks("·0·+··0·=·_________"));
    queueRightSound();
    answer(QStringLiteral("zero"));
    EXPECT_EQ(esatti(), QStringLiteral(" 1"));
    EXPECT_EQ(errati(), QStringLiteral("0"));
}

TEST_F(ProtocolTest, OtherKeysAndEnterOnAnEmptyBoxDoNothing)
{
    openSeven();
    const Snapshot before = snapshot();
    pressEnter();
    // Qt::Key_Enter is the keypad's key, distinct from Qt::Key_Return of the main keyboard.
    QTest::keyClick(text1(), Qt::Key_Enter);
    EXPECT_EQ(snapshot(), before);

    // The box now holds the right answer, so a key that wrongly triggered the check would raise a
    // counter and play a sound.
    QTest::keyClicks(text1(), QStringLiteral("7"));
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_F1, Qt::Key_Left, Qt::Key_Space}) {
        // Tab can move the focus away, so it is given back before each key.
        text1()->setFocus();
        QTest::keyClick(text1(), key);
    }
    EXPECT_EQ(app->state.Esatti, 0);
    EXPECT_EQ(app->state.Errati, 0);
    EXPECT_EQ(esatti(), QStringLiteral("0"));
    EXPECT_EQ(errati(), QStringLiteral("0"));
    EXPECT_TRUE(playedSounds().isEmpty());
    // Only the question is compared with the snapshot, since the typed text has changed on purpose
    // and Space may change it again.
    EXPECT_EQ(question(), before.question);
}

TEST_F(ProtocolTest, ThreeWrongThenOneRightReadsThreeAndOne)
{
    openSeven();
    // "17" contains the expected digit but is compared as a whole number, so it is wrong.
    for (const char* typed : {"6", "8", "17"}) {
        answer(QString::fromLatin1(typed));
        // The question and the typed text stay, so the pupil can correct them.
        EXPECT_EQ(question(), withBlanks("·4·+··3·=·_________"));
        EXPECT_EQ(text1()->text(), QString::fromLatin1(typed));
        EXPECT_TRUE(text1()->isEnabled());
    }
    answerRight();
    EXPECT_EQ(errati(), QStringLiteral(" 3"));
    EXPECT_EQ(esatti(), QStringLiteral(" 1"));
    EXPECT_EQ(playedSounds(), (QStringList{"no.wav", "no.wav", "no.wav", "si1.wav"}));
}

TEST_F(ProtocolTest, WaitModeShowsTheSolvedExerciseAndWaitsForAvanti)
{
    openSeven();
    answerRight();
    // The result takes the place of the blank, padded to two characters.
    EXPECT_EQ(question(), withBlanks("·4·+··3·=··7"));
    EXPECT_FALSE(text1()->isEnabled());
    EXPECT_TRUE(avanti()->isEnabled());
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaSi")));
    EXPECT_FALSE(shown(QStringLiteral("ComandoIconaNo")));

    // Typing is impossible in the solved state.
    QTest::keyClicks(text1(), QStringLiteral("9"));
    // Had this been checked, it would have raised one of the two counters compared below.
    QTest::keyClick(text1(), Qt::Key_Return);
    EXPECT_EQ(esatti(), QStringLiteral(" 1"));
    EXPECT_EQ(errati(), QStringLiteral("0"));

    // Queued only now because in wait mode the right answer draws no exercise; the click does.
    queueExercise(sumOf(9, 2));
    click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(question(), withBlanks("·9·+··2·=·_________"));
    EXPECT_TRUE(text1()->isEnabled());
    EXPECT_TRUE(text1()->text().isEmpty());
    EXPECT_FALSE(avanti()->isEnabled());
    // The icon of the last answer stays until the next answer.
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaSi")));
}

TEST_F(ProtocolTest, AutomaticModeGoesOnAtOnceAndNeverShowsAvanti)
{
    // Set before the screen opens, so the button is already missing at the first question.
    app->state.AttendiBottone = false;
    openSeven();
    EXPECT_FALSE(shown(QStringLiteral("BottoneAvanti")));
    const std::vector<std::tuple<int, int, QString>> next{
        {9, 2, withBlanks("·9·+··2·=·_________")},
        {5, 0, withBlanks("·5·+··0·=·_________")},
    };
    int expected = 7;
    for (const auto& [a, b, nextQuestion] : next) {
        queueRightSound();
        // The sound goes into the queue before the exercise, because a right answer draws its
        // sound first and the next question after it.
        queueExercise(sumOf(a, b));
        answer(QString::number(expected));
        EXPECT_EQ(question(), nextQuestion);
        EXPECT_TRUE(text1()->isEnabled());
        EXPECT_TRUE(text1()->text().isEmpty());
        EXPECT_FALSE(shown(QStringLiteral("BottoneAvanti")));
        EXPECT_TRUE(shown(QStringLiteral("ComandoIconaSi")));
        // The question now on screen is answered in the next round: 7 is typed for 4 + 3, then 11
        // for 9 + 2. The last question, 5 + 0, stays unanswered, which leaves two right answers.
        expected = a + b;
    }
    EXPECT_EQ(esatti(), QStringLiteral(" 2"));
}

TEST_F(ProtocolTest, EveryAnswerIsOneEventSeenWhileTheAnsweredQuestionIsOnScreen)
{
    // A part that subscribes to the answers, as the record, the sounds and the voice do: it hears
    // each answer once, with its verdict, before the screen moves on, and after the counters of
    // the screen's own subscribers have changed.
    app->state.AttendiBottone = false;
    openSeven();
    auto* screen = qobject_cast<ExerciseScreen*>(top());
    ASSERT_NE(screen, nullptr);
    struct Heard {
        bool right;
        QString question;
        qint16 esatti, errati;
    };
    std::vector<Heard> heard;
    // Qt calls directly connected slots in the order of connection, so connecting after the screen
    // has opened places this one behind those the screen connected for itself.
    QObject::connect(screen, &ExerciseScreen::answered, screen, [&](bool right) {
        heard.push_back({right, question(), app->state.Esatti, app->state.Errati});
    });
    answer(QStringLiteral("6"));
    queueRightSound();
    queueExercise(sumOf(9, 2));
    answer(QStringLiteral("7"));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[0].right);
    EXPECT_TRUE(heard[1].right);
    // Holds for the right answer too, although in automatic mode the next question follows within
    // the same call.
    for (const Heard& h : heard) EXPECT_EQ(h.question, withBlanks("·4·+··3·=·_________"));
    // The first answer was wrong, giving 0 and 1, and the second right, giving 1 and 1. The casts
    // give both pairs the same type.
    EXPECT_EQ(std::make_pair(heard[0].esatti, heard[0].errati), std::make_pair(qint16(0), qint16(1)));
    EXPECT_EQ(std::make_pair(heard[1].esatti, heard[1].errati), std::make_pair(qint16(1), qint16(1)));
    EXPECT_EQ(question(), withBlanks("·9·+··2·=·_________"));
    // The record took both as one question, the one that was answered.
    ASSERT_EQ(screen->answerRecord().questions().size(), 1u);
    EXPECT_EQ(screen->answerRecord().right(), 1u);
    EXPECT_EQ(screen->answerRecord().wrong(), 1u);
}

TEST_F(ProtocolTest, ResetInTheSolvedStateKeepsTheSolvedExercise)
{
    openSeven();
    answer(QStringLiteral("6"));
    answerRight();
    // Both counters stand at 1 here, so the zeros below come from the reset.
    trigger(QStringLiteral("MenuAzzera"));
    EXPECT_EQ(esatti(), QStringLiteral("0"));
    EXPECT_EQ(errati(), QStringLiteral("0"));
    EXPECT_EQ(app->state.Esatti, 0);
    EXPECT_EQ(app->state.Errati, 0);
    EXPECT_EQ(question(), withBlanks("·4·+··3·=··7"));
    EXPECT_TRUE(avanti()->isEnabled());
    EXPECT_FALSE(text1()->isEnabled());
    // Counting starts again from 1.
    queueExercise(sumOf(9, 2));
    click(QStringLiteral("BottoneAvanti"));
    answer(QStringLiteral("1"));
    EXPECT_EQ(errati(), QStringLiteral(" 1"));
}

TEST_F(ProtocolTest, EsciAnsweredNoChangesNothing)
{
    openSeven();
    answer(QStringLiteral("5"));
    // Typed without Enter, so the snapshot also holds a text not yet checked, which a refused exit
    // must keep.
    QTest::keyClicks(text1(), QStringLiteral("2"));
    const Snapshot before = snapshot();
    // The reply is scripted first because the question is asked while the menu action runs.
    dialogs.answer(false);
    trigger(QStringLiteral("mnuEsci"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].question);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Utilizzare i numeri entro il 20"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Vuoi tornare al men\u00f9?"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(app->nav().stack(), QStringList{kForm21});
}

TEST_F(ProtocolTest, EsciAnsweredYesReturnsToTheMenuAndTheNextScreenStartsAtZero)
{
    openSeven();
    answer(QStringLiteral("5"));
    answerRight();
    dialogs.answer(true);
    // The menu page takes draws of its own when it opens, so they must be ready before the exit is
    // confirmed.
    queueMenu();
    trigger(QStringLiteral("mnuEsci"));
    settle();
    EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormMenu")});
    EXPECT_EQ(app->state.Esatti, 0);
    EXPECT_EQ(app->state.Errati, 0);

    openSeven();
    EXPECT_EQ(question(), withBlanks("·4·+··3·=·_________"));
    EXPECT_EQ(esatti(), QStringLiteral("0"));
    EXPECT_EQ(errati(), QStringLiteral("0"));
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaNo")));
}

TEST_F(ProtocolTest, TheInformationBoxChangesNothing)
{
    openSeven();
    answer(QStringLiteral("3"));
    const Snapshot before = snapshot();
    trigger(QStringLiteral("MenuInformazioni"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_FALSE(dialogs.shown[0].question);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Utilizzare i numeri entro il 20"));
    EXPECT_EQ(snapshot(), before);   // and no new exercise was drawn: none was scripted
}

TEST_F(ProtocolTest, ACounterThatWouldPass32767StaysThere)
{
    openSeven();
    // Written straight to the state, without touching the label; the next answer starts from this
    // number and rewrites the label.
    app->state.Errati = 32767;
    answer(QStringLiteral("1"));
    EXPECT_EQ(app->state.Errati, 32767);
    EXPECT_EQ(errati(), QStringLiteral(" 32767"));
    // One below the limit: the first right answer still counts and reaches 32767, and the second
    // leaves it there. 32767 is the largest qint16, so one more would not fit.
    app->state.Esatti = 32766;
    answerRight();
    EXPECT_EQ(esatti(), QStringLiteral(" 32767"));
    queueExercise(sumOf(9, 2));
    click(QStringLiteral("BottoneAvanti"));
    answerRight(QStringLiteral("11"));
    EXPECT_EQ(app->state.Esatti, 32767);
    EXPECT_EQ(esatti(), QStringLiteral(" 32767"));
}

// A window opened over the screen and closed again: the screen's Activate draws a new exercise
// of the type in force and keeps the counters. The menu page stands in for the worksheet window
// here, since either way the navigator runs Activate on the page beneath when the top one goes.
TEST_F(ProtocolTest, ReturnFromAWindowOverTheScreenDrawsANewExerciseAndKeepsCounters)
{
    openSeven();
    answer(QStringLiteral("2"));
    queueExercise(sumOf(7, 5));
    // The extra draw, 1 or 2, places the blank and comes after the two numbers. With 2 the blank
    // stands first and the 7 moves to second place; with 1, as further down, it stands second.
    random.pushDraw(2, 2, 1);
    trigger(QStringLiteral("mnuaddendo"));
    ASSERT_EQ(question(), withBlanks("·________·+··7·=··12"));

    queueMenu();
    app->nav().show(QStringLiteral("FormMenu"));
    // Queued after the menu has opened and before it is unloaded, so that the returning screen
    // finds these draws next.
    queueExercise(sumOf(6, 4));
    random.pushDraw(1, 2, 1);
    app->nav().unload(QStringLiteral("FormMenu"));
    settle();
    ASSERT_EQ(top()->objectName(), kForm21);
    EXPECT_EQ(question(), withBlanks("·6·+·________·=··10"));
    EXPECT_EQ(errati(), QStringLiteral(" 1"));
    EXPECT_EQ(app->state.Errati, 1);
    // The type chosen before the window opened is still in force, which is also why the return
    // needed the draw for the blank.
    EXPECT_TRUE(action(QStringLiteral("mnuaddendo"))->isChecked());
    EXPECT_FALSE(action(QStringLiteral("mnusomma"))->isChecked());
    EXPECT_EQ(random.reseeds(), 1);   // only the Load reseeds
}

TEST_F(ProtocolTest, ReturnInTheSolvedStateShowsANewQuestionWhileText1StaysLocked)
{
    openSeven();
    answerRight();
    queueMenu();
    app->nav().show(QStringLiteral("FormMenu"));
    queueExercise(sumOf(9, 2));
    app->nav().unload(QStringLiteral("FormMenu"));
    settle();
    EXPECT_EQ(question(), withBlanks("·9·+··2·=·_________"));
    // The return changes the question but not the solved state: the box stays locked, so 9 + 2
    // can't be answered and the button goes on to another exercise.
    EXPECT_FALSE(text1()->isEnabled());
    EXPECT_TRUE(avanti()->isEnabled());

    queueExercise(sumOf(3, 3));
    click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(question(), withBlanks("·3·+··3·=·_________"));
    EXPECT_TRUE(text1()->isEnabled());
    EXPECT_FALSE(avanti()->isEnabled());
}

TEST_F(ProtocolTest, ChoosingATypeInTheSolvedStateDrawsAtOnceAndKeepsText1Locked)
{
    openSeven();
    answerRight();
    queueExercise(sumOf(7, 5));
    // In the mixed type the extra draw runs from 1 to 3 and chooses the form: 3 puts the blank
    // first, while 1, used below, asks for the sum.
    random.pushDraw(3, 3, 1);
    trigger(QStringLiteral("mnuMisti"));
    EXPECT_EQ(question(), withBlanks("·________·+··7·=··12"));
    EXPECT_FALSE(text1()->isEnabled());
    EXPECT_TRUE(avanti()->isEnabled());
    EXPECT_TRUE(action(QStringLiteral("mnuMisti"))->isChecked());

    queueExercise(sumOf(8, 1));
    random.pushDraw(1, 3, 1);
    // The choice of a type only replaced the question; this click is what unlocks the box, and it
    // draws the form anew.
    click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(question(), withBlanks("·8·+··1·=·_________"));
    EXPECT_TRUE(text1()->isEnabled());
    EXPECT_FALSE(avanti()->isEnabled());
}

}   // namespace
