// SPDX-License-Identifier: GPL-3.0-or-later
// Form10: comparing two numbers with the sign buttons.
#include "app/ScreenRegistry.h"
#include "screens/OrderFixture.h"

#include <QMenuBar>

using namespace zelmora;
using zelmora::testing::OrderFixture;

namespace {

// Drives Form10 through its widgets: a test sets the mode, opens the screen with a scripted pair,
// clicks signs and then reads labels, icons, buttons and the counters in app->state. Sign button 0
// is >, 1 is < and 2 is =. Draws are scripted, so the sound of a right answer and the next pair
// are queued before the click that uses them. In wait mode a solved pair stays until BottoneAvanti
// is clicked; in automatic mode the right click itself brings the next pair.
class ComparisonTest : public OrderFixture {
protected:
    QString comando(int i) { return named("Comando", i); }
    // True only with all three signs enabled, so its negation would also accept a half-disabled
    // row. The solved state is therefore checked button by button.
    bool signsEnabled() { return enabled(comando(0)) && enabled(comando(1)) && enabled(comando(2)); }
};

TEST_F(ComparisonTest, OpensWithThePairTheIconNoAndZeroCounters)
{
    setWaitMode(true);
    app->state.Esatti = 3;   // Load leaves the counters themselves alone
    openForm10(7, 12, 5);
    EXPECT_EQ(labelText(named("EtNumero", 0)), QStringLiteral("7"));
    EXPECT_EQ(labelText(named("EtNumero", 1)), QStringLiteral("12"));
    EXPECT_EQ(top()->background(), paletteColour(Palette::B, 5));
    // The label reads 0 while state.Esatti still holds 3: opening the screen does not copy the
    // state into the labels.
    EXPECT_EQ(esatti(), QStringLiteral("0"));
    EXPECT_EQ(errati(), QStringLiteral("0"));
    EXPECT_EQ(app->state.Esatti, 3);
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaNo")));
    EXPECT_FALSE(shown(QStringLiteral("ComandoIconaSi")));
    EXPECT_FALSE(shown(QStringLiteral("Label3")));
    EXPECT_TRUE(shown(QStringLiteral("BottoneAvanti")));
    // In wait mode the button is visible from the start but stays disabled until the pair is
    // solved.
    EXPECT_FALSE(enabled(QStringLiteral("BottoneAvanti")));
    EXPECT_TRUE(signsEnabled());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(caption(comando(i)), QString::fromLatin1(order::kSegni[static_cast<std::size_t>(i)]));
    QStringList menu;
    for (QAction* item : top()->menuBar()->actions()) menu.append(item->objectName());
    EXPECT_EQ(menu, (QStringList{"MenuAzzera", "mnuStampa", "MenuRiepilogo", "MenuInformazioni", "mnuEsci"}));
}

struct PairCase {
    int primo;
    int secondo;
    // Index of the right sign button, 0 to 2. The test skips it among the wrong clicks and clicks
    // it last.
    int right;
    const char* sign;
};

class ComparisonAnswers : public ComparisonTest, public ::testing::WithParamInterface<PairCase> {};

// Every wrong sign counts once and leaves the pair; the right one solves it, showing the sign.
TEST_P(ComparisonAnswers, WrongSignsCountThenTheRightOneSolves)
{
    const PairCase& c = GetParam();
    setWaitMode(true);
    openForm10(c.primo, c.secondo);
    int wrong = 0;
    // With right = 1 the loop clicks 0 and then 2, so the error label goes from " 1" to " 2".
    for (int i = 0; i < 3; ++i) {
        if (i == c.right) continue;
        click(comando(i));
        ++wrong;
        EXPECT_EQ(errati(), QStringLiteral(" %1").arg(wrong));
        EXPECT_EQ(esatti(), QStringLiteral("0"));
        EXPECT_TRUE(shown(QStringLiteral("ComandoIconaNo")));
        EXPECT_TRUE(signsEnabled());
        EXPECT_FALSE(shown(QStringLiteral("Label3")));
    }
    queueRightSound();
    click(comando(c.right));
    EXPECT_EQ(app->state.Errati, 2);
    EXPECT_EQ(app->state.Esatti, 1);
    EXPECT_EQ(esatti(), QStringLiteral(" 1"));
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaSi")));
    EXPECT_FALSE(shown(QStringLiteral("ComandoIconaNo")));
    EXPECT_EQ(labelText(QStringLiteral("Label3")), QString::fromLatin1(c.sign));
    EXPECT_TRUE(shown(QStringLiteral("Label3")));
    // The negated "or" holds only when none of the three is enabled.
    EXPECT_FALSE(enabled(comando(0)) || enabled(comando(1)) || enabled(comando(2)));
    EXPECT_TRUE(enabled(QStringLiteral("BottoneAvanti")));
    // The first two sounds belong to the two wrong clicks. The last is checked by its prefix only,
    // so the test does not depend on which right-answer sound was drawn.
    EXPECT_EQ(playedSounds().mid(0, 2), (QStringList{"no.wav", "no.wav"}));
    EXPECT_TRUE(playedSounds().last().startsWith(QStringLiteral("si")));
    // The pair stays while it is solved.
    EXPECT_EQ(labelText(named("EtNumero", 0)), QString::number(c.primo));
}

// Each sign has two pairs, and both ends of the range, 1 and 20, take part.
INSTANTIATE_TEST_SUITE_P(Pairs, ComparisonAnswers,
                         ::testing::Values(PairCase{7, 12, 1, "<"}, PairCase{12, 7, 0, ">"}, PairCase{7, 7, 2, "="},
                                           PairCase{20, 20, 2, "="}, PairCase{1, 20, 1, "<"}, PairCase{20, 1, 0, ">"}));

TEST_F(ComparisonTest, SolvedPairTakesNoMoreClicksAndAvantiBringsTheNextPair)
{
    setWaitMode(true);
    openForm10(3, 9);
    queueRightSound();
    click(comando(1));
    click(comando(1));   // disabled now: nothing is counted twice
    click(comando(0));
    EXPECT_EQ(app->state.Esatti, 1);
    EXPECT_EQ(app->state.Errati, 0);

    pushPair(15, 15, 2);
    click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(labelText(named("EtNumero", 0)), QStringLiteral("15"));
    EXPECT_EQ(labelText(named("EtNumero", 1)), QStringLiteral("15"));
    EXPECT_FALSE(shown(QStringLiteral("Label3")));
    EXPECT_TRUE(signsEnabled());
    EXPECT_FALSE(enabled(QStringLiteral("BottoneAvanti")));
    // The icon of the last answer stays.
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaSi")));
}

TEST_F(ComparisonTest, AutomaticModeNeverShowsTheSignAndChangesThePairOnTheRightClick)
{
    setWaitMode(false);
    openForm10(4, 8);
    EXPECT_FALSE(shown(QStringLiteral("BottoneAvanti")));
    const struct {
        int primo, secondo, right;
    } pairs[] = {{4, 8, 1}, {9, 2, 0}, {6, 6, 2}};
    // The first entry repeats the pair given to openForm10. Each later one must already be on
    // screen because of the right click in the pass before.
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        ASSERT_EQ(labelText(named("EtNumero", 0)), QString::number(pairs[i].primo));
        ASSERT_EQ(labelText(named("EtNumero", 1)), QString::number(pairs[i].secondo));
        queueRightSound();
        // The right click draws another pair even after the last entry, so a spare 1, 1 is queued
        // for it.
        if (i + 1 < std::size(pairs))
            pushPair(pairs[i + 1].primo, pairs[i + 1].secondo);
        else
            pushPair(1, 1);
        click(comando(pairs[i].right));
        EXPECT_FALSE(shown(QStringLiteral("Label3")));
        EXPECT_TRUE(signsEnabled());
    }
    EXPECT_EQ(esatti(), QStringLiteral(" 3"));
}

TEST_F(ComparisonTest, DrawsAtBothEndsOfRShowOneAndTwentyNeverZero)
{
    setWaitMode(true);
    // Three draws are used per question: the two numbers and the background. A draw of 0.0 gives
    // the lowest value of each, 1.
    random.push({0.0, 0.0, 0.0});
    open(QStringLiteral("Form10"));
    EXPECT_EQ(labelText(named("EtNumero", 0)), QStringLiteral("1"));
    EXPECT_EQ(labelText(named("EtNumero", 1)), QStringLiteral("1"));
    EXPECT_EQ(top()->background(), paletteColour(Palette::B, 1));
    queueRightSound();
    click(comando(2));
    // This is the largest double below 1. Times 20 and truncated it gives 19, plus 1 makes 20;
    // rounded to a float it would become 1 and lead to 21.
    random.push({0.9999999999999999, 0.9999999999999999, 0.9999999999999999});
    click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(labelText(named("EtNumero", 0)), QStringLiteral("20"));
    EXPECT_EQ(labelText(named("EtNumero", 1)), QStringLiteral("20"));
    EXPECT_EQ(top()->background(), paletteColour(Palette::B, 18));
}

TEST_F(ComparisonTest, ResetInTheSolvedStateKeepsTheSolvedPair)
{
    setWaitMode(true);
    openForm10(2, 5);
    // One wrong and one right click make both counters nonzero, otherwise the zeros after the
    // reset would prove nothing.
    click(comando(0));
    queueRightSound();
    click(comando(1));
    trigger(QStringLiteral("MenuAzzera"));
    EXPECT_EQ(esatti(), QStringLiteral("0"));
    EXPECT_EQ(errati(), QStringLiteral("0"));
    EXPECT_EQ(app->state.Errati, 0);
    EXPECT_TRUE(shown(QStringLiteral("Label3")));
    EXPECT_TRUE(enabled(QStringLiteral("BottoneAvanti")));
}

TEST_F(ComparisonTest, PrintItemAsksForTheSheetOfSigns)
{
    setWaitMode(true);
    openForm10(2, 5);
    QAction* stampa = action(QStringLiteral("mnuStampa"));
    ASSERT_TRUE(stampa->isEnabled());
    triggerOpeningSheet(stampa);
    EXPECT_EQ(app->state.TipoScheda, 9);
    // Form10 stays on the stack beneath the print window, so there is a screen to return to.
    EXPECT_EQ(app->nav().stack(), (QStringList{"Form10", "formStampa"}));
}

}   // namespace
