// SPDX-License-Identifier: GPL-3.0-or-later
// The number-line screens (Form18 from 0 to 20, Form19 from a drawn number) with scripted series:
// the reference and the ticks asked, the raw value check, the end of a series in both advance
// modes, and the reset.
#include "screens/NumberLineFixture.h"

using namespace zelmora;
using namespace zelmora::testing;

namespace {

const QString kForm18 = QStringLiteral("Form18");
const QString kForm19 = QStringLiteral("Form19");

class NumberLineTest : public NumberLineFixture {};

// reference and asked are tick positions counted from 0, and inizio is the number at tick 0. The
// number of a tick is inizio plus its position: on Form19 from 10, tick 2 reads 12 and tick 10 is
// answered with 20.
struct StartCase {
    const char* screen;
    int reference, asked, inizio;
    QColor background;
    const char* referenceNumber;
    const char* typed;   // the number of the tick asked
};

std::ostream& operator<<(std::ostream& out, const StartCase& c)
{
    return out << c.screen << " from " << c.inizio;
}

class SeriesStartTest : public NumberLineFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SeriesStartTest, ReferenceWithItsNumberThenATickAskedWithout)
{
    const StartCase& c = GetParam();
    const QString screen = QString::fromLatin1(c.screen);
    openSeries(screen, c.reference, c.asked, c.inizio);
    EXPECT_EQ(top()->background(), c.background);
    // The red ticks are compared in ascending order, whichever of the two is the reference, hence
    // min and max.
    EXPECT_EQ(redTicks(screen), (QList<int>{std::min(c.reference, c.asked), std::max(c.reference, c.asked)}));
    // The asked tick is red but must not show its number, which is the answer; the reference alone
    // has one.
    EXPECT_EQ(numbersShown(screen), (QMap<int, QString>{{c.reference, QString::fromLatin1(c.referenceNumber)}}));
    EXPECT_EQ(esatti(), QStringLiteral("0"));
    EXPECT_EQ(errati(), QStringLiteral("0"));
    EXPECT_TRUE(text1()->isEnabled());
    EXPECT_TRUE(text1()->text().isEmpty());
    EXPECT_TRUE(shown(QStringLiteral("BottoneAvanti")));
    EXPECT_FALSE(avanti()->isEnabled());

    // The next tick is drawn until it falls on one that is not yet red. The reference and the tick
    // just answered are queued first and must be passed over, so 5 is asked; no case here uses
    // tick 5 itself.
    answerRight(QString::fromLatin1(c.typed), screen, {c.reference, c.asked, 5});
    EXPECT_EQ(labelText(number(c.asked)), QStringLiteral(" ") + QString::fromLatin1(c.typed));
    EXPECT_TRUE(shown(number(c.asked)));
    // The new tick follows the same rule as the first one: red at once, its number only after the
    // right answer.
    EXPECT_FALSE(shown(number(5)));
    EXPECT_EQ(tickColour(5), QColor(255, 0, 0));
    EXPECT_EQ(esatti(), QStringLiteral(" 1"));
    // The box is empty and enabled again, ready for the next tick without a click.
    EXPECT_TRUE(text1()->isEnabled());
    EXPECT_TRUE(text1()->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lines, SeriesStartTest,
                         ::testing::Values(StartCase{"Form18", 0, 20, 0, QColor(192, 0, 192), " 0", "20"},
                                           StartCase{"Form18", 20, 0, 0, QColor(192, 0, 192), " 20", "0"},
                                           StartCase{"Form19", 2, 10, 10, QColor(192, 64, 0), " 12", "20"},
                                           StartCase{"Form19", 10, 0, 10, QColor(192, 64, 0), " 20", "10"},
                                           StartCase{"Form19", 0, 10, 0, QColor(192, 64, 0), " 0", "10"}));

// The right answers are 9, 0, 20, 13 and 7; the wrong ones are 8, 19, "x20" and 8 again. The
// series has to end at the fifth right one, with four errors counted on the way.
TEST_F(NumberLineTest, FiveRightAnswersEndASeriesWhateverTheWrongOnes)
{
    openSeries(kForm18, 4, 9);
    answer(QStringLiteral("8"));
    answerRight(QStringLiteral("9"), kForm18, {4, 9, 0});   // the reference and 9 are red: 0 is asked
    // The sound and the next tick are queued by hand because the answer is a bare Enter instead of
    // a typed text.
    queueRightSound();
    queueTicks(kForm18, {20});
    pressEnter();   // the empty box reads 0
    answer(QStringLiteral("19"));
    answer(QStringLiteral("x20"));   // reads 0
    answerRight(QStringLiteral("20"), kForm18, {13});
    // 0 was answered earlier and is red, so the draw goes on to 7.
    answerRight(QStringLiteral("13.0"), kForm18, {0, 7});
    answer(QStringLiteral("8"));
    // Eight answers have been given but four of them are right, so the series is still open.
    EXPECT_TRUE(text1()->isEnabled());
    queueRightSound();
    answer(QStringLiteral("7 "));   // the fifth: no tick is drawn any more

    EXPECT_EQ(app->state.Esatti, 5);
    EXPECT_EQ(app->state.Errati, 4);
    EXPECT_EQ(esatti(), QStringLiteral(" 5"));
    EXPECT_EQ(errati(), QStringLiteral(" 4"));
    // Six red ticks: the reference 4 and the five answered ones. All show their numbers, as no
    // tick is left asked.
    EXPECT_EQ(redTicks(kForm18), (QList<int>{0, 4, 7, 9, 13, 20}));
    EXPECT_EQ(numbersShown(kForm18), (QMap<int, QString>{{0, QStringLiteral(" 0")},
                                                         {4, QStringLiteral(" 4")},
                                                         {7, QStringLiteral(" 7")},
                                                         {9, QStringLiteral(" 9")},
                                                         {13, QStringLiteral(" 13")},
                                                         {20, QStringLiteral(" 20")}}));
    // The box is closed until BottoneAvanti, so nothing can be typed while no tick is asked.
    EXPECT_FALSE(text1()->isEnabled());
    EXPECT_TRUE(avanti()->isEnabled());
    // The script is used up exactly. With a sixth tick drawn the fifth answer would have needed
    // more values than were queued.
    EXPECT_EQ(random.remaining(), 0u);

    // BottoneAvanti clears the old ticks and numbers and draws a new reference and a new tick, so
    // these are queued before the click.
    queueSeries(kForm18, 10, 11);
    click(QStringLiteral("BottoneAvanti"));
    EXPECT_EQ(redTicks(kForm18), (QList<int>{10, 11}));
    EXPECT_EQ(numbersShown(kForm18), (QMap<int, QString>{{10, QStringLiteral(" 10")}}));
    EXPECT_TRUE(text1()->isEnabled());
    EXPECT_FALSE(avanti()->isEnabled());
    EXPECT_EQ(top()->background(), QColor(192, 0, 192));
}

// An empty box reads as 0, so Enter is right exactly when inizio + asked is 0. Tick 0 of Form19 is
// right when the line starts at 0 and wrong when it starts at 1.
struct EmptyBoxCase {
    const char* screen;
    int reference, asked, inizio;
    bool right;
};

std::ostream& operator<<(std::ostream& out, const EmptyBoxCase& c)
{
    return out << c.screen << " tick " << c.asked << " from " << c.inizio;
}

class EmptyBoxTest : public NumberLineFixture, public ::testing::WithParamInterface<EmptyBoxCase> {};

TEST_P(EmptyBoxTest, EnterOnAnEmptyBoxIsRightExactlyForTheTickOfZero)
{
    const EmptyBoxCase& c = GetParam();
    const QString screen = QString::fromLatin1(c.screen);
    openSeries(screen, c.reference, c.asked, c.inizio);
    // Only a right answer draws a sound and another tick; for a wrong one nothing is queued. Tick
    // 7 is free in each of the right cases.
    if (c.right) {
        queueRightSound();
        queueTicks(screen, {7});
    }
    pressEnter();
    EXPECT_EQ(app->state.Esatti, c.right ? 1 : 0);
    EXPECT_EQ(app->state.Errati, c.right ? 0 : 1);
    EXPECT_EQ(shown(QStringLiteral("ComandoIconaSi")), c.right);
    EXPECT_EQ(shown(number(c.asked)), c.right);
    // The asked tick stays red either way: after an error it is still the one asked, after a right
    // answer it stays as solved.
    EXPECT_EQ(tickColour(c.asked), QColor(255, 0, 0));
    if (c.right) {
        EXPECT_EQ(labelText(number(c.asked)), QStringLiteral(" 0"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyBoxTest,
                         ::testing::Values(EmptyBoxCase{"Form18", 5, 0, 0, true},
                                           EmptyBoxCase{"Form18", 0, 1, 0, false},
                                           EmptyBoxCase{"Form19", 3, 0, 0, true},
                                           EmptyBoxCase{"Form19", 3, 0, 1, false},
                                           EmptyBoxCase{"Form19", 0, 10, 0, false}));

struct RawCase {
    const char* typed;
    bool right;
};

class RawValueTest : public NumberLineFixture, public ::testing::WithParamInterface<RawCase> {};

TEST_P(RawValueTest, TheWholeTextIsReadAsANumberFromItsStart)
{
    const RawCase& c = GetParam();
    openSeries(kForm18, 3, 7);
    if (c.right) {
        queueRightSound();
        queueTicks(kForm18, {12});
    }
    answer(QString::fromLatin1(c.typed));
    EXPECT_EQ(app->state.Esatti, c.right ? 1 : 0) << c.typed;
    EXPECT_EQ(app->state.Errati, c.right ? 0 : 1) << c.typed;
    // A wrong answer leaves the typed text and the tick asked.
    if (!c.right) {
        EXPECT_EQ(text1()->text(), QString::fromLatin1(c.typed));
    }
    // Tick 12 is the next one queued, so its colour tells whether the series moved on or still
    // waits for 7.
    EXPECT_EQ(tickColour(12), c.right ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

// The number at the start of the text counts and the rest is ignored: " 7 ", "7x" and "07" read as
// 7. "x7" has no number at its start and reads 0, while "7.5" is not cut to 7 and is wrong.
INSTANTIATE_TEST_SUITE_P(Texts, RawValueTest,
                         ::testing::Values(RawCase{"7", true}, RawCase{" 7 ", true}, RawCase{"7x", true},
                                           RawCase{"7.0", true}, RawCase{"07", true}, RawCase{"x7", false},
                                           RawCase{"-7", false}, RawCase{"17", false}, RawCase{"7.5", false}));

TEST_F(NumberLineTest, AutomaticModeClearsTheLineAtOnceAfterTheFifthRightAnswer)
{
    setWaitMode(false);
    // The line starts at 5, so tick 1 is answered with 6 and, four ticks later, tick 5 with 10.
    openSeries(kForm19, 0, 1, 5);
    EXPECT_FALSE(shown(QStringLiteral("BottoneAvanti")));
    answerRight(QStringLiteral("6"), kForm19, {2});
    answerRight(QStringLiteral("7"), kForm19, {3});
    answerRight(QStringLiteral("8"), kForm19, {4});
    answerRight(QStringLiteral("9"), kForm19, {5});
    // Four right answers so far: the reference, the four solved ticks and the one now asked are
    // red.
    EXPECT_EQ(redTicks(kForm19), (QList<int>{0, 1, 2, 3, 4, 5}));
    // The fifth right answer draws its sound and then, with no BottoneAvanti to wait for, the
    // whole next series, all within the one answer below.
    queueRightSound();
    queueSeries(kForm19, 10, 9, 0);
    answer(QStringLiteral("10"));

    // The counter runs on across series; only the line itself is cleared.
    EXPECT_EQ(esatti(), QStringLiteral(" 5"));
    EXPECT_EQ(redTicks(kForm19), (QList<int>{9, 10}));
    EXPECT_EQ(numbersShown(kForm19), (QMap<int, QString>{{10, QStringLiteral(" 10")}}));
    EXPECT_TRUE(text1()->isEnabled());
    EXPECT_TRUE(text1()->text().isEmpty());
    EXPECT_FALSE(shown(QStringLiteral("BottoneAvanti")));
    // The new series asks tick 9, which now stands for 9.
    answerRight(QStringLiteral("9"), kForm19, {0});
    // With the former start of 5 this tick would read 14, so the caption shows that the new start
    // of 0 is in use.
    EXPECT_EQ(labelText(number(9)), QStringLiteral(" 9"));
}

TEST_F(NumberLineTest, ResetClearsTheCountersAndTheSeriesGoesOn)
{
    openSeries(kForm18, 2, 6);
    answerRight(QStringLiteral("6"), kForm18, {11});
    answer(QStringLiteral("3"));
    trigger(QStringLiteral("MenuAzzera"));
    EXPECT_EQ(esatti(), QStringLiteral("0"));
    EXPECT_EQ(errati(), QStringLiteral("0"));
    EXPECT_EQ(app->state.Esatti, 0);
    EXPECT_EQ(app->state.Errati, 0);
    // The reset touches the counters alone: the red ticks stay, and 11 is still the tick asked,
    // without its number.
    EXPECT_EQ(redTicks(kForm18), (QList<int>{2, 6, 11}));
    EXPECT_EQ(numbersShown(kForm18), (QMap<int, QString>{{2, QStringLiteral(" 2")}, {6, QStringLiteral(" 6")}}));

    // The right answer before the reset still counts in the series: four more end it.
    answerRight(QStringLiteral("11"), kForm18, {12});
    answerRight(QStringLiteral("12"), kForm18, {13});
    answerRight(QStringLiteral("13"), kForm18, {14});
    queueRightSound();
    answer(QStringLiteral("14"));
    // The shown counter and the length of the series are counted apart: 4 right answers since the
    // reset, but 5 in the series, which therefore ends here.
    EXPECT_EQ(esatti(), QStringLiteral(" 4"));
    EXPECT_TRUE(avanti()->isEnabled());
    EXPECT_FALSE(text1()->isEnabled());
}

// The place and size of the answer box in twips; it starts 15 twips further left on Form19 than on
// Form18.
struct DesignCase {
    const char* screen;
    QRect text1;
};

class LineDesignTest : public NumberLineFixture, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(LineDesignTest, MenuAndAnswerBoxAsDesigned)
{
    const DesignCase& c = GetParam();
    const QString screen = QString::fromLatin1(c.screen);
    openSeries(screen, 1, 2);
    EXPECT_EQ(menuBarEntries(), (QList<std::pair<QString, QString>>{
                                    {QStringLiteral("MenuAzzera"), QStringLiteral("Azzera conteggio        ")},
                                    {QStringLiteral("MenuRiepilogo"), QStringLiteral("Riepilogo")},
                                    {QStringLiteral("MenuInformazioni"), QStringLiteral("Informazioni          ")},
                                    {QStringLiteral("mnuEsci"), QStringLiteral("Esci")}}));
    EXPECT_EQ(twipsOf(QStringLiteral("Text1")), c.text1);
    // findChild gives null for a name that is not in the window, which is what is wanted here.
    EXPECT_EQ(window().findChild<QLabel*>(QStringLiteral("EtichettaNumero")), nullptr);
    EXPECT_EQ(find<Line>(QStringLiteral("Line1"))->color(), QColor(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Lines, LineDesignTest,
                         ::testing::Values(DesignCase{"Form18", QRect(3255, 4620, 2955, 1065)},
                                           DesignCase{"Form19", QRect(3240, 4620, 2955, 1065)}));

TEST_F(NumberLineTest, MenuButtonsOpenBothLines)
{
    const std::pair<QString, QString> buttons[] = {{QStringLiteral("Command29"), kForm18},
                                                   {QStringLiteral("Command30"), kForm19}};
    for (const auto& [button, screen] : buttons) {
        // The menu uses one colour draw when it opens; the draws of the series are queued after it
        // and used by the click.
        random.pushDraw(1, kPaletteSize, 1);
        open(QStringLiteral("FormMenu"));
        queueSeries(screen, 0, 1);
        click(button);
        settle();
        EXPECT_EQ(app->nav().stack(), QStringList{screen});
        // The pupil can type at once: the menu going away leaves the focus in Text1.
        EXPECT_TRUE(text1()->hasFocus());
        // Each round leaves its screen, so the next one opens the menu on an empty stack and the
        // stack check stays exact.
        app->nav().unload(screen);
        settle();
    }
}

}   // namespace
