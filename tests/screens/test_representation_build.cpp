// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 and Form4: building the picture of a number given in words, then "Conferma".
#include "screens/representation_support.h"

#include <QAbstractButton>

using namespace zelmora;
using zelmora::testing::RepresentationTest;

namespace {

// The names that differ between the two screens.
struct BuildNames {
    // The members are all strings filled by position in the two tables below, so two names in the
    // wrong order still compile.
    QString screen;
    QString tensButton, unitsButton, ricomincia;
    QString tensArray, unitsArray;
};
const BuildNames kForm1{"Form1", "BottoneDecine", "BottoneUnita", "BottoneRicomincia", "Decine", "Unita"};
const BuildNames kForm4{"Form4", "Bot_da", "Bot_u", "Bot_ricomincia", "pal_da", "pal_u"};

constexpr auto L = Qt::LeftButton;
constexpr auto R = Qt::RightButton;
constexpr auto M = Qt::MiddleButton;

struct BuildCase {
    // Points at kForm1 or kForm4, which live as long as the program; a case does not own its
    // names.
    const BuildNames* names;
    int numero;
    // May be longer than the picture has room for, or empty when the button is left alone.
    QList<Qt::MouseButton> onTens;   // mouse clicks on the tens button, in order
    QList<Qt::MouseButton> onUnits;
    // These count the shapes expected after the clicks, not the digits of numero: with 17 asked
    // and two clicks on the tens they are 2 and 0.
    int tens, units;   // then shown
    // True in the rows where tens * 10 + units equals numero: 1 and 7 for 17 is right, 1 and 6 is
    // not.
    bool right;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BuildCase; without it a failure prints the raw bytes of the case. The clicks are left out, so
// the two Form4 rows for 20 print the same text, "Form4 20 -> 2 and 0".
void PrintTo(const BuildCase& c, std::ostream* os)
{
    *os << c.names->screen.toStdString() << " " << c.numero << " -> " << c.tens << " and " << c.units;
}

class BuildTest : public RepresentationTest, public ::testing::WithParamInterface<BuildCase> {
protected:
    // Takes the mouse button for each click, because the cases depend on which one is used. An
    // empty list sends nothing.
    void press(const QString& button, const QList<Qt::MouseButton>& buttons)
    {
        for (Qt::MouseButton b : buttons) QTest::mouseClick(find<QAbstractButton>(button), b);
    }
};

// Builds, looks at the picture, confirms, then looks again. Checking the picture before Conferma
// separates a wrong build from a wrong verdict.
TEST_P(BuildTest, ShowsAPrefixAndConfermaJudgesTheValue)
{
    const BuildCase& c = GetParam();
    openWith(c.names->screen, c.numero);
    press(c.names->tensButton, c.onTens);
    press(c.names->unitsButton, c.onUnits);
    // The 2 and the 9 are the lengths of the two shape arrays, so the largest picture is 29, more
    // than either screen asks for.
    EXPECT_EQ(shownPrefix(c.names->tensArray, 2), c.tens);
    EXPECT_EQ(shownPrefix(c.names->unitsArray, 9), c.units);
    EXPECT_EQ(app->state.Esatti + app->state.Errati, 0) << "building counts nothing";

    // Must come before the click, which judges the answer and plays the sound at once. A wrong
    // answer plays no.wav and needs nothing queued.
    if (c.right) queueRightSound(2);
    click(QStringLiteral("BottoneConferma"));
    EXPECT_EQ(app->state.Esatti, c.right ? 1 : 0);
    EXPECT_EQ(app->state.Errati, c.right ? 0 : 1);
    // The next check relies on this one: on an empty list value(0) gives an empty string, which
    // differs from no.wav and would pass as a right answer.
    EXPECT_EQ(playedSounds().size(), 1);
    EXPECT_EQ(playedSounds().value(0) == QLatin1String("no.wav"), !c.right);
    // The picture stays as built, right or wrong.
    EXPECT_EQ(shownPrefix(c.names->tensArray, 2), c.tens);
    EXPECT_EQ(shownPrefix(c.names->unitsArray, 9), c.units);
}

// The expected counts follow the clicks in order. For 13 on Form4 the tens go 1, 2, 1 and the
// units 1, 2, 3, 2, 3. For 19 on Form1 three tens clicks stop at 2 and ten units clicks stop at 9,
// so the picture is worth 29 and is wrong.
INSTANTIATE_TEST_SUITE_P(
    TensAndUnitsAndAbacus, BuildTest,
    ::testing::Values(
        // Nothing built is zero.
        BuildCase{&kForm1, 0, {}, {}, 0, 0, true}, BuildCase{&kForm4, 0, {}, {}, 0, 0, true},
        // Seventeen is one ten and seven units, nothing else.
        BuildCase{&kForm1, 17, {L}, {L, L, L, L, L, L, L}, 1, 7, true}, BuildCase{&kForm1, 17, {L, L}, {}, 2, 0, false},
        BuildCase{&kForm1, 17, {L}, {L, L, L, L, L, L}, 1, 6, false},
        BuildCase{&kForm4, 14, {L}, {L, L, L, L}, 1, 4, true}, BuildCase{&kForm4, 20, {L, L}, {}, 2, 0, true},
        // A third ten or a tenth unit changes nothing.
        BuildCase{&kForm1, 19, {L, L, L}, {L, L, L, L, L, L, L, L, L, L}, 2, 9, false},
        BuildCase{&kForm1, 19, {L}, {L, L, L, L, L, L, L, L, L, L}, 1, 9, true},
        BuildCase{&kForm4, 9, {}, {L, L, L, L, L, L, L, L, L, L}, 0, 9, true},
        BuildCase{&kForm4, 20, {L, L, L}, {}, 2, 0, true},
        // On the abacus any button but the left one takes the top bead off; on an empty rod it
        // changes nothing.
        BuildCase{&kForm4, 0, {R}, {R, M}, 0, 0, true}, BuildCase{&kForm4, 2, {}, {L, L, L, R}, 0, 2, true},
        BuildCase{&kForm4, 4, {L, M}, {L, L, L, L}, 0, 4, true},
        BuildCase{&kForm4, 13, {L, L, R}, {L, L, L, R, L}, 1, 3, true},
        // Form1's buttons add on a click, which only the left button makes.
        BuildCase{&kForm1, 1, {R}, {L, R}, 0, 1, true}));

// The parameter is the table of names, so each test body is written once and runs on both screens.
class BuildScreenTest : public RepresentationTest, public ::testing::WithParamInterface<const BuildNames*> {};

TEST_P(BuildScreenTest, QuestionIsTheNumberInWords)
{
    const BuildNames& n = *GetParam();
    openWith(n.screen, 0);
    EXPECT_EQ(labelText(QStringLiteral("EtichettaNumero")), QStringLiteral("ZERO"));
    // The starting zero has no leading space, while a counted value does, as in " 1" further down.
    EXPECT_EQ(labelText(QStringLiteral("EtichettaEsatti")), QStringLiteral("0"));
    // This icon already shows before any answer, so its presence alone does not mean a wrong one.
    EXPECT_TRUE(find<QWidget>(QStringLiteral("ComandoIconaNo"))->isVisible());
}

TEST_P(BuildScreenTest, RicominciaTakesThePictureBackAndCountsNothing)
{
    const BuildNames& n = *GetParam();
    openWith(n.screen, 12);
    click(n.tensButton);
    click(n.unitsButton);
    click(n.unitsButton);
    click(n.ricomincia);
    EXPECT_EQ(shownPrefix(n.tensArray, 2), 0);
    EXPECT_EQ(shownPrefix(n.unitsArray, 9), 0);
    EXPECT_EQ(app->state.Esatti + app->state.Errati, 0);
    // Neither the building clicks nor the restart may play a sound.
    EXPECT_TRUE(sound.played.isEmpty());
    // Built again from nothing, twelve is right.
    click(n.tensButton);
    click(n.unitsButton);
    click(n.unitsButton);
    queueRightSound(2);
    click(QStringLiteral("BottoneConferma"));
    EXPECT_EQ(app->state.Esatti, 1);
}

// One unit stands for 1 while 5 is asked. Conferma stays usable after a wrong answer, so pressing
// it twice on the same picture counts two errors.
TEST_P(BuildScreenTest, EveryWrongConfermaCountsAndThePictureStays)
{
    const BuildNames& n = *GetParam();
    openWith(n.screen, 5);
    click(n.unitsButton);
    click(QStringLiteral("BottoneConferma"));
    click(QStringLiteral("BottoneConferma"));
    EXPECT_EQ(app->state.Errati, 2);
    EXPECT_EQ(labelText(QStringLiteral("EtichettaErrati")), QStringLiteral(" 2"));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("ComandoIconaNo"))->isVisible());
    EXPECT_EQ(shownPrefix(n.unitsArray, 9), 1);
    EXPECT_EQ(labelText(QStringLiteral("EtichettaNumero")), QStringLiteral("CINQUE"));
}

TEST_P(BuildScreenTest, WaitModeSolvedStateUntilAvanti)
{
    const BuildNames& n = *GetParam();
    // Wait mode is in force here without being named; the automatic mode test below passes false
    // to turn it off.
    openWith(n.screen, 1);
    click(n.unitsButton);
    queueRightSound(2);
    click(QStringLiteral("BottoneConferma"));
    // Both pointers are used again after Avanti, which gives a new question on the same page and
    // keeps its widgets.
    auto* conferma = find<QAbstractButton>(QStringLiteral("BottoneConferma"));
    auto* avanti = find<QAbstractButton>(QStringLiteral("BottoneAvanti"));
    EXPECT_FALSE(conferma->isEnabled());
    EXPECT_TRUE(avanti->isEnabled());
    EXPECT_EQ(labelText(QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("ComandoIconaSi"))->isVisible());
    EXPECT_FALSE(find<QWidget>(QStringLiteral("ComandoIconaNo"))->isVisible());
    EXPECT_EQ(labelText(QStringLiteral("EtichettaNumero")), QStringLiteral("UNO"));

    // The building buttons still work; nothing is checked.
    click(n.unitsButton);
    // The picture now says 2 although the solved number was 1, and the verdict stands.
    EXPECT_EQ(shownPrefix(n.unitsArray, 9), 2);

    // The next number has to be scripted before the click, since Avanti draws it at once.
    scriptExercise(n.screen, 11);
    click(QStringLiteral("BottoneAvanti"));
    EXPECT_TRUE(conferma->isEnabled());
    EXPECT_FALSE(avanti->isEnabled());
    EXPECT_EQ(labelText(QStringLiteral("EtichettaNumero")), QStringLiteral("UNDICI"));
    EXPECT_EQ(shownPrefix(n.unitsArray, 9), 0);
    EXPECT_EQ(app->state.Esatti, 1);
}

TEST_P(BuildScreenTest, AutomaticModeGoesOnAtOnceWithAClearPicture)
{
    const BuildNames& n = *GetParam();
    openWith(n.screen, 10, /*waitMode=*/false);
    EXPECT_FALSE(find<QWidget>(QStringLiteral("BottoneAvanti"))->isVisible());
    click(n.tensButton);
    queueRightSound(2);
    // A right Conferma also draws the next exercise in this mode, so both the sound and the number
    // must be ready before that one click.
    scriptExercise(n.screen, 3);
    click(QStringLiteral("BottoneConferma"));
    EXPECT_EQ(labelText(QStringLiteral("EtichettaNumero")), QStringLiteral("TRE"));
    // Only the tens were built, so this is the array that shows whether the picture was cleared.
    EXPECT_EQ(shownPrefix(n.tensArray, 2), 0);
    EXPECT_TRUE(find<QAbstractButton>(QStringLiteral("BottoneConferma"))->isEnabled());
    EXPECT_EQ(app->state.Numero, 3);
}

// Names the instances by screen, such as Form1, instead of by index. GoogleTest accepts only
// letters, digits and underscores here.
INSTANTIATE_TEST_SUITE_P(BothScreens, BuildScreenTest, ::testing::Values(&kForm1, &kForm4),
                         [](const auto& info) { return info.param->screen.toStdString(); });

// --- the abacus reacts to the mouse button going down ----------------------------------------

// A mouse press moves a bead at once and its release none; from the keyboard each key moves one.
TEST_F(RepresentationTest, AbacusBeadGoesOnWhenTheButtonGoesDownAndOnceForEachKey)
{
    openWith(QStringLiteral("Form4"), 3);
    auto* unitsButton = find<QAbstractButton>(QStringLiteral("Bot_u"));
    // Press and release are sent apart to show which half moves the bead.
    QTest::mousePress(unitsButton, Qt::LeftButton);
    EXPECT_EQ(shownPrefix(QStringLiteral("pal_u"), 9), 1);
    QTest::mouseRelease(unitsButton, Qt::LeftButton);
    EXPECT_EQ(shownPrefix(QStringLiteral("pal_u"), 9), 1);

    unitsButton->setFocus();
    QTest::keyClick(unitsButton, Qt::Key_Space);
    EXPECT_EQ(shownPrefix(QStringLiteral("pal_u"), 9), 2);
    QTest::keyClick(unitsButton, Qt::Key_Return);
    EXPECT_EQ(shownPrefix(QStringLiteral("pal_u"), 9), 3);
    QTest::keyClick(unitsButton, Qt::Key_Up);
    EXPECT_EQ(shownPrefix(QStringLiteral("pal_u"), 9), 4);
    QTest::keyClick(unitsButton, Qt::Key_Down);
    // Down and Delete each take one bead off, so the count falls from 4 to 2.
    QTest::keyClick(unitsButton, Qt::Key_Delete);
    EXPECT_EQ(shownPrefix(QStringLiteral("pal_u"), 9), 2);
    EXPECT_EQ(shownPrefix(QStringLiteral("pal_da"), 2), 0) << "the keys move the beads of the focused rod only";
}

// Two quick clicks as the toolkit delivers them: press, release, double click, release.
void doubleClick(QWidget* widget, Qt::MouseButton button)
{
    QTest::mouseClick(widget, button);
    // The double click event arrives in place of the second press; a button that ignored it would
    // react to only one of two quick clicks.
    QTest::mouseDClick(widget, button);
    QTest::mouseRelease(widget, button);
}

TEST_F(RepresentationTest, QuickPressesOnTheAbacusEachMoveABead)
{
    openWith(QStringLiteral("Form4"), 3);
    auto* unitsButton = find<QAbstractButton>(QStringLiteral("Bot_u"));
    doubleClick(unitsButton, Qt::LeftButton);
    doubleClick(unitsButton, Qt::LeftButton);
    // Two double clicks are four presses, hence four beads; the right double click below then
    // removes two.
    EXPECT_EQ(shownPrefix(QStringLiteral("pal_u"), 9), 4);
    doubleClick(unitsButton, Qt::RightButton);
    EXPECT_EQ(shownPrefix(QStringLiteral("pal_u"), 9), 2);
}

TEST_F(RepresentationTest, QuickClicksOnDecineAndUnitaEachAddOne)
{
    openWith(QStringLiteral("Form1"), 3);
    doubleClick(find<QAbstractButton>(QStringLiteral("BottoneUnita")), Qt::LeftButton);
    doubleClick(find<QAbstractButton>(QStringLiteral("BottoneDecine")), Qt::LeftButton);
    EXPECT_EQ(shownPrefix(QStringLiteral("Unita"), 9), 2);
    EXPECT_EQ(shownPrefix(QStringLiteral("Decine"), 2), 2);
}

TEST_F(RepresentationTest, BuildingButtonsWearTheColourOfWhatTheyAdd)
{
    openWith(QStringLiteral("Form1"), 4);
    EXPECT_EQ(find<QWidget>(QStringLiteral("BottoneDecine"))->palette().color(QPalette::Button), QColor(255, 0, 0));
    EXPECT_EQ(find<QWidget>(QStringLiteral("BottoneUnita"))->palette().color(QPalette::Button), QColor(0, 0, 255));
    EXPECT_EQ(find<QAbstractButton>(QStringLiteral("BottoneUnita"))->text(), QStringLiteral("Unit\u00e0"));
    // The last shape of each array is checked through its property, so the test needs no shape
    // class. A missing property would give an invalid colour and fail.
    EXPECT_EQ(find<QWidget>(QStringLiteral("Decine(1)"))->property("color").value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(find<QWidget>(QStringLiteral("Unita(8)"))->property("color").value<QColor>(), QColor(0, 0, 255));
}

}   // namespace
