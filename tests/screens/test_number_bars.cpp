// SPDX-License-Identifier: GPL-3.0-or-later
// The number-bar screens (Form15, FormBarreSott20, Form17) with scripted exercises: what the bars
// show, the answer buttons, the help squares and what they cost, reset and the two advance modes.
#include "screens/NumberBarsFixture.h"

#include "ui/Button.h"
#include "ui/Shapes.h"

using namespace zelmora;
using namespace zelmora::testing;

namespace {

const QString kForm15 = QStringLiteral("Form15");
const QString kSott = QStringLiteral("FormBarreSott20");
const QString kForm17 = QStringLiteral("Form17");

class NumberBarsTest : public NumberBarsFixture {};

// One scripted draw with the captions it must give. Kind 1 asks the whole (n3), kind 2 the second
// part (n2), kind 3 the first part (n1); the asked bar shows "?" and risultato is its length. So
// {12, 5, 2} shows 5, "?" and 12, and button 7 solves it.
struct ShownCase {
    const char* screen;
    BarDraw draw;
    const char *n1, *n2, *n3;
    int risultato;
    const char* solvedLine;
};

// GoogleTest prints the parameter with this operator, so a failing case is named by its screen and
// solved line.
std::ostream& operator<<(std::ostream& out, const ShownCase& c)
{
    return out << c.screen << " " << c.solvedLine;
}

class BarsShownTest : public NumberBarsFixture, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(BarsShownTest, BarsOnTheirGridAndTheRightButtonSolves)
{
    const ShownCase& c = GetParam();
    const QString screen = QString::fromLatin1(c.screen);
    openBars(screen, c.draw);
    const int p = c.draw.primaParte, t = c.draw.totale;

    EXPECT_EQ(bar("n1"), QString::fromLatin1(c.n1));
    EXPECT_EQ(bar("n2"), QString::fromLatin1(c.n2));
    EXPECT_EQ(bar("n3"), QString::fromLatin1(c.n3));
    // A first part of 0 has no length and is not seen, "?" included.
    EXPECT_EQ(shown(QStringLiteral("n1")), p > 0);
    // One unit is 400 twips, and n2 starts where n1 ends. For {12, 5} n1 is 2000 wide from 400, n2
    // is 2800 wide from 2400, and n3 below them spans the full 4800.
    EXPECT_EQ(twipsOf(QStringLiteral("n1")), QRect(400, 1600, 400 * p, 330));
    EXPECT_EQ(twipsOf(QStringLiteral("n2")), QRect(400 + 400 * p, 1600, 400 * (t - p), 330));
    EXPECT_EQ(twipsOf(QStringLiteral("n3")), QRect(400, 2000, 400 * t, 330));
    EXPECT_FALSE(shown(QStringLiteral("Label3")));
    EXPECT_TRUE(numberButtonsAre(true));

    // The second argument picks which of the right-answer sounds is drawn: 3 here gives si3.wav
    // below.
    clickRight(c.risultato, 3);
    EXPECT_EQ(app->state.Esatti, 1);
    // A counter that has been written by counting carries a leading space, while the untouched one
    // reads "0" without it. The tests compare the captions exactly, so the two forms are not
    // interchangeable.
    EXPECT_EQ(esatti(), QStringLiteral(" 1"));
    EXPECT_EQ(playedSounds(), QStringList{QStringLiteral("si3.wav")});
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaSi")));
    EXPECT_FALSE(shown(QStringLiteral("ComandoIconaNo")));
    EXPECT_TRUE(shown(QStringLiteral("Label3")));
    EXPECT_EQ(labelText(QStringLiteral("Label3")), QString::fromLatin1(c.solvedLine));
    // Once solved, the number buttons are off and BottoneAvanti is on, so the same exercise cannot
    // be counted twice.
    EXPECT_TRUE(numberButtonsAre(false));
    EXPECT_TRUE(avanti()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, BarsShownTest,
                         ::testing::Values(ShownCase{"FormBarreSott20", {12, 5, 2}, " 5", "?", " 12", 7, "12 - 5 = 7"},
                                           ShownCase{"Form17", {9, 0, 3}, "?", " 9", " 9", 0, "9 - 9 = 0"},
                                           ShownCase{"FormBarreSott20", {1, 0, 3}, "?", " 1", " 1", 0, "1 - 1 = 0"},
                                           ShownCase{"Form15", {12, 5, 1}, " 5", " 7", "?", 12, "5 + 7 = 12"},
                                           ShownCase{"Form15", {1, 0, 1}, " 0", " 1", "?", 1, "0 + 1 = 1"},
                                           ShownCase{"Form17", {20, 19, 2}, " 19", "?", " 20", 1, "20 - 19 = 1"}));

TEST_F(NumberBarsTest, WrongButtonLeavesTheExerciseAndTheRightOneStillCounts)
{
    openBars(kForm17, {12, 5, 2});
    // The exercise is 12 - 5 = 7. Both 8 and the whole, 12, are wrong, and each click counts as
    // its own error.
    clickNumber(8);
    clickNumber(12);
    EXPECT_EQ(errati(), QStringLiteral(" 2"));
    EXPECT_EQ(esatti(), QStringLiteral("0"));
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaNo")));
    EXPECT_EQ(bar("n2"), QStringLiteral("?"));
    // The buttons stay on after an error, the one just clicked included, so the pupil can try
    // until the answer is right.
    EXPECT_TRUE(numberButtonsAre(true));
    EXPECT_FALSE(avanti()->isEnabled());

    clickRight(7, 2);
    // The right answer counts in full after errors, and the errors stay counted beside it.
    EXPECT_EQ(app->state.Esatti, 1);
    EXPECT_EQ(app->state.Errati, 2);
    EXPECT_EQ(playedSounds(),
              (QStringList{QStringLiteral("no.wav"), QStringLiteral("no.wav"), QStringLiteral("si2.wav")}));
}

// The counter before the help clicks, the number of clicks, and the counter and its caption
// afterwards.
struct HelpCase {
    qint16 esattiBefore;
    int clicks;
    qint16 esattiAfter;
    const char* label;
};

class HelpCostTest : public NumberBarsFixture, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpCostTest, EachHelpCostsOneRightAnswerNeverBelowZero)
{
    const HelpCase& c = GetParam();
    openBars(kForm17, {12, 5, 1});
    // The counter is set directly, so the caption still reads "0" until a help that costs
    // something rewrites it.
    app->state.Esatti = c.esattiBefore;
    for (int i = 0; i < c.clicks; ++i) click(QStringLiteral("Command3D1"));
    EXPECT_EQ(app->state.Esatti, c.esattiAfter);
    EXPECT_EQ(esatti(), QString::fromLatin1(c.label));
}

// From 0 the help takes nothing and the caption keeps its first form, "0". From 3 two helps leave
// 1. From 1 the first of three helps takes the only point and writes " 0", and the other two
// change nothing.
INSTANTIATE_TEST_SUITE_P(Cases, HelpCostTest,
                         ::testing::Values(HelpCase{0, 1, 0, "0"}, HelpCase{3, 2, 1, " 1"}, HelpCase{1, 3, 0, " 0"}));

TEST_F(NumberBarsTest, HelpLaysOneSquarePerUnitUnderEachBar)
{
    openBars(kForm17, {12, 5, 1});
    // No square may be seen before the help is asked for, as the squares give the answer away by
    // counting.
    for (int a = 1; a <= 3; ++a) EXPECT_EQ(squaresShown(a), 0) << a;
    click(QStringLiteral("Command3D1"));
    EXPECT_EQ(squaresShown(1), 5);
    EXPECT_EQ(squaresShown(2), 7);
    EXPECT_EQ(squaresShown(3), 12);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(twipsOf(square(1, i)).topLeft(), QPoint(400 + 400 * i, 2800)) << i;
    // The second row starts where the first ends: 400 + 400 * 5 = 2400. Both share the height
    // 2800, under them the whole has its own row at 3200.
    for (int j = 0; j < 7; ++j) EXPECT_EQ(twipsOf(square(2, j)).topLeft(), QPoint(2400 + 400 * j, 2800)) << j;
    for (int k = 0; k < 12; ++k) EXPECT_EQ(twipsOf(square(3, k)).topLeft(), QPoint(400 + 400 * k, 3200)) << k;
    // The squares of the first part are exactly one unit wide, those of the second are 5 twips
    // larger and so reach slightly over the next grid line.
    EXPECT_EQ(twipsOf(square(1, 4)).size(), QSize(400, 400));
    EXPECT_EQ(twipsOf(square(2, 0)).size(), QSize(405, 405));
    EXPECT_EQ(find<Shape>(square(1, 0))->color(), QColor(255, 255, 128));
    EXPECT_EQ(find<Shape>(square(2, 0))->color(), QColor(0, 255, 0));
    EXPECT_EQ(find<Shape>(square(3, 0))->color(), QColor(255, 0, 0));
}

TEST_F(NumberBarsTest, HelpWorksWhenSolvedAndItsSquaresGoAtTheNextExercise)
{
    openBars(kForm15, {12, 5, 1});
    clickRight(12);
    click(QStringLiteral("Command3D1"));
    // The help costs a point even after the solution: the 1 just earned goes back to 0.
    EXPECT_EQ(esatti(), QStringLiteral(" 0"));
    EXPECT_EQ(squaresShown(3), 12);

    // The next exercise has to be queued before the click, because BottoneAvanti draws it at once.
    queueBars(kForm15, {6, 2, 1});
    click(QStringLiteral("BottoneAvanti"));
    for (int a = 1; a <= 3; ++a) EXPECT_EQ(squaresShown(a), 0) << a;
    click(QStringLiteral("Command3D1"));
    EXPECT_EQ(squaresShown(1), 2);
    EXPECT_EQ(squaresShown(2), 4);
    EXPECT_EQ(squaresShown(3), 6);
    // The squares follow the new first part of 2: 400 + 400 * 2 = 1200. Squares left at the places
    // of the previous exercise would still start at 2400.
    EXPECT_EQ(twipsOf(square(2, 0)).topLeft(), QPoint(1200, 2800));
    EXPECT_EQ(app->state.Esatti, 0);
}

// A reset after the solution: first is solved, second is drawn by the reset. risultato solves
// first, while n3After and label3After are what the screen shows once second is drawn.
struct ResetCase {
    const char* screen;
    BarDraw first, second;
    int risultato;
    const char* n3After;
    const char* label3After;   // Form15 writes its solved line only at the right answer
};

std::ostream& operator<<(std::ostream& out, const ResetCase& c)
{
    return out << c.screen;
}

class ResetSolvedTest : public NumberBarsFixture, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetSolvedTest, ResetDrawsAnewAndStaysSolvedUntilAvanti)
{
    const ResetCase& c = GetParam();
    const QString screen = QString::fromLatin1(c.screen);
    openBars(screen, c.first);
    // 0 is wrong in each of the three cases, so both counters are above zero before the reset and
    // the zeros below prove something.
    clickNumber(0);
    clickRight(c.risultato);

    // The last argument is the palette entry to draw, so the background tells that the reset drew
    // a new colour as well as new bars.
    queueBars(screen, c.second, 6);
    trigger(QStringLiteral("MenuAzzera"));
    EXPECT_EQ(esatti(), QStringLiteral("0"));
    EXPECT_EQ(errati(), QStringLiteral("0"));
    EXPECT_EQ(app->state.Esatti, 0);
    EXPECT_EQ(app->state.Errati, 0);
    EXPECT_EQ(top()->background(), QColor(0, 255, 255));   // colour 6 of palette C
    EXPECT_EQ(bar("n3"), QString::fromLatin1(c.n3After));
    EXPECT_EQ(twipsOf(QStringLiteral("n3")).width(), 400 * c.second.totale);
    // The bars are new but the state is still the solved one: the number buttons stay off, and the
    // pupil has to go on with BottoneAvanti.
    EXPECT_TRUE(numberButtonsAre(false));
    EXPECT_TRUE(shown(QStringLiteral("Label3")));
    EXPECT_EQ(labelText(QStringLiteral("Label3")), QString::fromLatin1(c.label3After));
    EXPECT_TRUE(avanti()->isEnabled());

    // BottoneAvanti ends the solved state and draws once more, so the exercise drawn by the reset
    // is never asked. The width of n3 goes from 2400 back to 4800.
    queueBars(screen, c.first);
    click(QStringLiteral("BottoneAvanti"));
    EXPECT_TRUE(numberButtonsAre(true));
    EXPECT_FALSE(shown(QStringLiteral("Label3")));
    EXPECT_FALSE(avanti()->isEnabled());
    EXPECT_EQ(twipsOf(QStringLiteral("n3")).width(), 400 * c.first.totale);
}

// After the reset Form15 still shows the line of the first exercise, 5 + 7 = 12. The other two
// write the line of the new one: {6, 2, 2} gives 6 - 2 = 4, and {6, 2, 1} on Form17 gives 2 + 4 =
// 6.
INSTANTIATE_TEST_SUITE_P(Screens, ResetSolvedTest,
                         ::testing::Values(ResetCase{"Form15", {12, 5, 1}, {6, 2, 1}, 12, "?", "5 + 7 = 12"},
                                           ResetCase{"FormBarreSott20", {12, 5, 2}, {6, 2, 2}, 7, " 6", "6 - 2 = 4"},
                                           ResetCase{"Form17", {12, 5, 3}, {6, 2, 1}, 5, "?", "2 + 4 = 6"}));

// Unlike a reset after the solution, this one leaves the screen asking: the new exercise can be
// answered at once.
TEST_F(NumberBarsTest, ResetWhileAskingDrawsANewQuestion)
{
    openBars(kForm17, {12, 5, 1});
    clickNumber(3);
    queueBars(kForm17, {4, 1, 3});
    trigger(QStringLiteral("MenuAzzera"));
    EXPECT_EQ(errati(), QStringLiteral("0"));
    EXPECT_EQ(bar("n1"), QStringLiteral("?"));
    EXPECT_TRUE(numberButtonsAre(true));
    EXPECT_FALSE(shown(QStringLiteral("Label3")));
    // {4, 1, 3} asks the first part, so 1 solves it and the line subtracts the known part: 4 - 3 =
    // 1.
    clickRight(1);
    EXPECT_EQ(labelText(QStringLiteral("Label3")), QStringLiteral("4 - 3 = 1"));
}

TEST_F(NumberBarsTest, AutomaticModeDrawsTheNextExerciseAtOnce)
{
    setWaitMode(false);
    openBars(kForm15, {3, 1, 1});
    EXPECT_FALSE(shown(QStringLiteral("BottoneAvanti")));
    // One click uses up both draws, first the sound and then the next exercise, so they are queued
    // in that order before it.
    queueRightSound();
    queueBars(kForm15, {8, 3, 1});
    clickNumber(3);
    EXPECT_EQ(esatti(), QStringLiteral(" 1"));
    EXPECT_EQ(bar("n1"), QStringLiteral(" 3"));
    EXPECT_EQ(bar("n2"), QStringLiteral(" 5"));
    EXPECT_EQ(bar("n3"), QStringLiteral("?"));
    EXPECT_TRUE(numberButtonsAre(true));
    // The solved state is passed through within the click, so the solved line is already hidden
    // again and the buttons are on.
    EXPECT_FALSE(shown(QStringLiteral("Label3")));
}

TEST_F(NumberBarsTest, SubtractionBarsNeverAskTheWhole)
{
    openBars(kSott, {20, 0, 2});
    EXPECT_NE(bar("n3"), QStringLiteral("?"));
    // The ends of the ranges: the smallest whole, 1, the largest, 20, and first parts of 0 and of
    // one less than the whole, with both kinds of subtraction.
    for (const BarDraw d : {BarDraw{20, 0, 3}, BarDraw{1, 0, 2}, BarDraw{7, 6, 3}, BarDraw{7, 6, 2}}) {
        queueBars(kSott, d);
        trigger(QStringLiteral("MenuAzzera"));
        EXPECT_NE(bar("n3"), QStringLiteral("?")) << d.totale << " " << d.primaParte << " " << d.kind;
    }
    // The kind draw at both ends of its range.
    for (double r : {0.0, kHighest}) {
        // A reset draws the colour first, then three values, the last of which chooses the kind.
        // They are pushed raw here because queueBars takes a kind already chosen.
        random.pushDraw(1, kPaletteSize, 1);
        random.push({0.5, 0.5, r});
        trigger(QStringLiteral("MenuAzzera"));
        EXPECT_NE(bar("n3"), QStringLiteral("?"));
        // The lowest draw asks the second part, the highest the first part; neither end may reach
        // the kind that asks the whole.
        EXPECT_EQ(bar(r == 0.0 ? "n2" : "n1"), QStringLiteral("?"));
    }
}

TEST_F(NumberBarsTest, ScreenStartsWithItsControlsAndMenu)
{
    // The counters are left over as from an earlier exercise; opening the screen must set them
    // back to 0.
    app->state.Esatti = 4;
    app->state.Errati = 2;
    openBars(kForm17, {12, 5, 1}, 17);
    EXPECT_EQ(top()->background(), QColor(255, 192, 255));   // palette C has no pure blue
    EXPECT_EQ(app->state.Esatti, 0);
    EXPECT_EQ(app->state.Errati, 0);
    EXPECT_EQ(esatti(), QStringLiteral("0"));
    EXPECT_EQ(errati(), QStringLiteral("0"));
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaNo")));
    EXPECT_FALSE(shown(QStringLiteral("ComandoIconaSi")));
    EXPECT_TRUE(shown(QStringLiteral("BottoneAvanti")));
    EXPECT_FALSE(avanti()->isEnabled());
    // These screens are answered with the number buttons, so the text box of the typed exercises
    // must not exist at all.
    EXPECT_EQ(window().findChild<QLineEdit*>(QStringLiteral("Text1")), nullptr);
    EXPECT_EQ(menuBarEntries(), (QList<std::pair<QString, QString>>{
                                    {QStringLiteral("MenuAzzera"), QStringLiteral("Azzera conteggio        ")},
                                    {QStringLiteral("MenuRiepilogo"), QStringLiteral("Riepilogo")},
                                    {QStringLiteral("MenuInformazioni"), QStringLiteral("Informazioni          ")},
                                    {QStringLiteral("mnuEsci"), QStringLiteral("Esci")}}));
    auto* aiuto = find<Button>(QStringLiteral("Command3D1"));
    EXPECT_EQ(aiuto->text(), QStringLiteral("Aiuto"));
    EXPECT_EQ(aiuto->picture(), QStringLiteral(":/pictures/lampada.svg"));
    for (int k = 0; k <= 20; ++k) EXPECT_EQ(find<QAbstractButton>(numberButton(k))->text(), QString::number(k));
    EXPECT_EQ(find<Shape>(QStringLiteral("n1"))->color(), QColor(255, 255, 0));
    EXPECT_EQ(find<Shape>(QStringLiteral("n2"))->color(), QColor(0, 255, 0));
    EXPECT_EQ(find<Shape>(QStringLiteral("n3"))->color(), QColor(255, 0, 0));
}

// The tops of the two button rows, in twips; the columns are the same on the three screens.
struct ButtonRowsCase {
    const char* screen;
    int upper, lower;
};

class ButtonRowsTest : public NumberBarsFixture, public ::testing::WithParamInterface<ButtonRowsCase> {};

TEST_P(ButtonRowsTest, NumberButtonsInTwoRows)
{
    const ButtonRowsCase& c = GetParam();
    openBars(QString::fromLatin1(c.screen), {5, 2, 2});
    // Button 0 stands outside the 840 step, which would put it at 0. Buttons 1 to 10 run from 840
    // to 8400, and 11 to 20 repeat those columns in the lower row.
    EXPECT_EQ(twipsOf(numberButton(0)), QRect(105, c.upper, 645, 645));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(twipsOf(numberButton(k)), QRect(840 * k, c.upper, 645, 645)) << k;
    for (int k = 11; k <= 20; ++k) EXPECT_EQ(twipsOf(numberButton(k)), QRect(840 * (k - 10), c.lower, 645, 645)) << k;
}

INSTANTIATE_TEST_SUITE_P(Screens, ButtonRowsTest,
                         ::testing::Values(ButtonRowsCase{"Form15", 3915, 4650},
                                           ButtonRowsCase{"FormBarreSott20", 4035, 4770},
                                           ButtonRowsCase{"Form17", 3915, 4650}));

TEST_F(NumberBarsTest, MenuButtonsOpenTheThreeScreens)
{
    const std::pair<QString, QString> buttons[] = {{QStringLiteral("Command25"), kForm15},
                                                   {QStringLiteral("Command26"), kSott},
                                                   {QStringLiteral("Command11"), kForm17}};
    for (const auto& [button, screen] : buttons) {
        // The menu draws a background colour of its own, so that draw is queued before it opens,
        // and the draws of the exercise only afterwards.
        random.pushDraw(1, kPaletteSize, 1);
        open(QStringLiteral("FormMenu"));
        EXPECT_TRUE(find<QAbstractButton>(button)->isEnabled());
        queueBars(screen, {4, 1, 2});
        click(button);
        settle();
        // The menu must be gone from the stack once the exercise has opened, not lie beneath it.
        EXPECT_EQ(app->nav().stack(), QStringList{screen});
        app->nav().unload(screen);
        settle();
    }
}

}   // namespace
