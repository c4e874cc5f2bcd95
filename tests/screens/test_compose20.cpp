// SPDX-License-Identifier: GPL-3.0-or-later
// Form20, "componi il  20": answers by clicking a number button, counts in counters of its own,
// and never asks again the number last answered right, even after leaving and reopening.
#include "exercises/arithmetic/Compose20Screen.h"
#include "screens/ArithmeticFixture.h"

using namespace zelmora;
using namespace zelmora::testing;

namespace {

const QString kForm20 = QStringLiteral("Form20");

// Draws and sounds are scripted: a test queues what the screen will ask for, in the order it asks,
// and only then opens the screen or clicks. The right button for the number on screen is its
// complement to 20, so 7 wants button 13.
class Compose20Test : public ArithmeticFixture {
protected:
    // A new number: the background, then the draw of n from 1 to 20.
    void queueNumber(int drawn)
    {
        queueBackground();
        random.pushDraw(drawn, 20, 1);
    }
    void openDrawing(int drawn)
    {
        queueNumber(drawn);
        open(kForm20);
    }
    QString number() { return labelText(Page::indexed(QStringLiteral("EtNumero"), 0)); }
    QString bottone(int k) { return Page::indexed(QStringLiteral("Bottone"), k); }
    // For a right answer only: the sound is queued before the click that plays it. Wrong answers
    // go through click() with nothing queued.
    void clickRight(int k)
    {
        queueRightSound();
        click(bottone(k));
    }
    // A reference to what the navigator keeps for the form, not to the page. It can be written
    // before Form20 opens and read after it has been left, and tests below do both.
    Compose20Values& values() { return app->nav().formValues<Compose20Values>(kForm20); }
    // How many of the 21 number buttons are enabled.
    int enabledButtons()
    {
        int enabled = 0;
        for (int k = 0; k <= 20; ++k) enabled += find<QAbstractButton>(bottone(k))->isEnabled();
        return enabled;
    }
};

TEST_F(Compose20Test, FirstQuestionShowsTheNumberAndTwentyOneButtons)
{
    openDrawing(7);
    EXPECT_EQ(number(), withBlanks("·7·+·___·=·20·"));
    EXPECT_EQ(esatti(), QStringLiteral("0"));
    EXPECT_EQ(errati(), QStringLiteral("0"));
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaNo")));
    EXPECT_FALSE(shown(QStringLiteral("ComandoIconaSi")));
    for (int k = 0; k <= 20; ++k) EXPECT_EQ(find<QAbstractButton>(bottone(k))->text(), QString::number(k));
    EXPECT_EQ(enabledButtons(), 21);
    EXPECT_TRUE(shown(QStringLiteral("BottoneAvanti")));
    EXPECT_FALSE(avanti()->isEnabled());
    // Answers come from the buttons alone, so there is no text box.
    EXPECT_EQ(window().findChild<QWidget*>(QStringLiteral("Text1")), nullptr);
    EXPECT_EQ(random.reseeds(), 0);
}

TEST_F(Compose20Test, RightClickInWaitModeShowsTheSolvedSumAndLocksTheButtons)
{
    openDrawing(7);
    clickRight(13);
    EXPECT_EQ(number(), withBlanks("·7·+·13·=·20·"));
    // A count reached by answering is shown with a space before it, " 1", while a fresh or cleared
    // one is a bare "0".
    EXPECT_EQ(esatti(), QStringLiteral(" 1"));
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaSi")));
    EXPECT_EQ(enabledButtons(), 0);
    EXPECT_TRUE(avanti()->isEnabled());

    // No number can be clicked until "avanti".
    click(bottone(2));
    // 2 is wrong for 7, so a click that got through would have made this " 1".
    EXPECT_EQ(errati(), QStringLiteral("0"));
    EXPECT_EQ(values().contaErrati, 0);

    // The number just answered right is not asked again: a draw of 7 becomes 6.
    queueNumber(7);
    click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(number(), withBlanks("·6·+·___·=·20·"));
    EXPECT_EQ(enabledButtons(), 21);
    EXPECT_FALSE(avanti()->isEnabled());
}

TEST_F(Compose20Test, CountsInItsOwnCountersAndLeavesTheSharedOnesAtZero)
{
    openDrawing(7);
    // 12 and 14 are the neighbours of the right 13, and 0 is the first button. After each wrong
    // click the question stays and all 21 buttons still work, so the pupil can try again.
    for (const int k : {12, 14, 0}) {
        click(bottone(k));
        EXPECT_EQ(number(), withBlanks("·7·+·___·=·20·"));
        EXPECT_EQ(enabledButtons(), 21);
    }
    clickRight(13);
    EXPECT_EQ(errati(), QStringLiteral(" 3"));
    EXPECT_EQ(esatti(), QStringLiteral(" 1"));
    EXPECT_EQ(values().contaErrati, 3);
    EXPECT_EQ(values().contaEsatti, 1);
    // The counters in the shared state must not move, whatever is answered here.
    EXPECT_EQ(app->state.Esatti, 0);
    EXPECT_EQ(app->state.Errati, 0);
    EXPECT_EQ(playedSounds(), (QStringList{"no.wav", "no.wav", "no.wav", "si1.wav"}));

    trigger(QStringLiteral("MenuAzzera"));
    EXPECT_EQ(values().contaErrati, 0);
    EXPECT_EQ(values().contaEsatti, 0);
    EXPECT_EQ(esatti(), QStringLiteral("0"));
    EXPECT_EQ(errati(), QStringLiteral("0"));
    // The solved sum and "avanti" stay.
    EXPECT_EQ(number(), withBlanks("·7·+·13·=·20·"));
    EXPECT_TRUE(avanti()->isEnabled());
}

// One row: the number remembered as last answered right, the number drawn, the question that must
// appear, the button that solves it and the solved sum.
struct EdgeCase {
    int addendoPrecedente;
    int drawn;
    const char* question;
    int right;
    const char* solved;
};

class Compose20EdgeTest : public Compose20Test, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(Compose20EdgeTest, AsksAndSolves)
{
    const EdgeCase& c = GetParam();
    // Set before the page opens, because the first draw is already compared with it.
    values().addendoPrecedente = static_cast<qint16>(c.addendoPrecedente);
    openDrawing(c.drawn);
    EXPECT_EQ(number(), withBlanks(c.question));
    clickRight(c.right);
    EXPECT_EQ(esatti(), QStringLiteral(" 1"));
    EXPECT_EQ(number(), withBlanks(c.solved));
    // The remembered number is the one asked, not the button clicked: button 20 solves 0 and
    // leaves 0, button 0 solves 20 and leaves 20.
    EXPECT_EQ(values().addendoPrecedente, 20 - c.right);
}

// The draw changes only when it equals the remembered number, and then goes down by one: 20 after
// 20 gives 19, and 1 after 1 gives 0, a number that no draw from 1 to 20 gives directly. The other
// two rows differ from what is remembered and stay as drawn.
INSTANTIATE_TEST_SUITE_P(Numbers, Compose20EdgeTest,
                         ::testing::Values(EdgeCase{0, 20, "·20·+·___·=·20·", 0, "·20·+·0·=·20·"},
                                           EdgeCase{1, 1, "·0·+·___·=·20·", 20, "·0·+·20·=·20·"},
                                           EdgeCase{0, 1, "·1·+·___·=·20·", 19, "·1·+·19·=·20·"},
                                           EdgeCase{20, 20, "·19·+·___·=·20·", 1, "·19·+·1·=·20·"}));

TEST_F(Compose20Test, TheLastNumberAnsweredRightOutlivesLeavingTheScreen)
{
    openDrawing(7);
    click(bottone(1));
    clickRight(13);
    // The yes to the question and the menu's own draws must be waiting before "mnuEsci", which
    // uses both.
    dialogs.answer(true);
    queueMenu();
    trigger(QStringLiteral("mnuEsci"));
    settle();
    EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormMenu")});
    // Leaving clears the two counts but keeps the remembered 7, so the same draw after reopening
    // is asked as 6.
    EXPECT_EQ(values().contaEsatti, 0);
    EXPECT_EQ(values().contaErrati, 0);
    EXPECT_EQ(values().addendoPrecedente, 7);

    openDrawing(7);
    EXPECT_EQ(number(), withBlanks("·6·+·___·=·20·"));
    EXPECT_EQ(esatti(), QStringLiteral("0"));
    EXPECT_EQ(errati(), QStringLiteral("0"));
}

TEST_F(Compose20Test, AutomaticModeStoresTheNumberJustDrawn)
{
    // Set before opening, so that the page comes up without "avanti".
    app->state.AttendiBottone = false;
    openDrawing(7);
    EXPECT_FALSE(shown(QStringLiteral("BottoneAvanti")));
    // The first right answer after loading may be followed by the same number...
    queueRightSound();
    // One click both answers and brings the next question, so its draws are queued before the
    // click. clickRight() would click too early for that.
    queueNumber(7);
    click(bottone(13));
    EXPECT_EQ(number(), withBlanks("·7·+·___·=·20·"));
    EXPECT_EQ(enabledButtons(), 21);
    // ...but from then on the number on screen is the one avoided.
    queueRightSound();
    queueNumber(7);
    click(bottone(13));
    EXPECT_EQ(number(), withBlanks("·6·+·___·=·20·"));
    EXPECT_EQ(esatti(), QStringLiteral(" 2"));
    EXPECT_FALSE(shown(QStringLiteral("BottoneAvanti")));
}

TEST_F(Compose20Test, EsciAnsweredNoAndTheInformationBoxChangeNothing)
{
    openDrawing(7);
    click(bottone(3));
    dialogs.answer(false);
    trigger(QStringLiteral("mnuEsci"));
    trigger(QStringLiteral("MenuInformazioni"));
    // Stops the test here if a box is missing, since the next lines index both.
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Vuoi tornare al men\u00f9?"));
    EXPECT_FALSE(dialogs.shown[1].question);
    EXPECT_EQ(number(), withBlanks("·7·+·___·=·20·"));
    EXPECT_EQ(errati(), QStringLiteral(" 1"));
    EXPECT_EQ(values().contaErrati, 1);
    EXPECT_EQ(app->nav().stack(), QStringList{kForm20});
}

// Form20 has no Activate step: a window opened over it and closed leaves everything as it was.
// The menu page stands in for the worksheet window.
TEST_F(Compose20Test, ReturnFromAWindowOverItChangesNothing)
{
    openDrawing(7);
    click(bottone(3));
    clickRight(13);
    // The menu page makes draws of its own when it opens.
    queueMenu();
    app->nav().show(QStringLiteral("FormMenu"));
    app->nav().unload(QStringLiteral("FormMenu"));
    settle();
    ASSERT_EQ(top()->objectName(), kForm20);
    EXPECT_EQ(number(), withBlanks("·7·+·13·=·20·"));
    EXPECT_EQ(esatti(), QStringLiteral(" 1"));
    EXPECT_EQ(errati(), QStringLiteral(" 1"));
    EXPECT_TRUE(avanti()->isEnabled());
    EXPECT_EQ(enabledButtons(), 0);
}

TEST_F(Compose20Test, PrintsTheComposeTwentySheet)
{
    openDrawing(7);
    EXPECT_EQ(printedKind(QStringLiteral("mnuStampa")), 2);
}

}   // namespace
