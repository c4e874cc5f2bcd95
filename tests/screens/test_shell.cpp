// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell: splash, main menu, navigation, the exit question, palettes and sounds.
#include "app/ScreenRegistry.h"
#include "base/Navigator.h"
#include "base/Palettes.h"
#include "support/AppFixture.h"
#include "support/ScriptedRandom.h"
#include "ui/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <map>

using namespace zelmora;
using zelmora::testing::AppFixture;

namespace {

// These tests drive the application shell with scripted draws, answers and sounds, so that a run
// gives the same result each time. A test normally calls start() to show the splash and then
// toMenu() to press its button, and each of them queues the background colour before the step that
// draws it. The palette tests need no window and call the colour functions directly. The last test
// leaves the scripted dialogs aside and answers real message boxes from a timer.
class ShellTest : public AppFixture {
protected:
    // Starts the program with the splash background drawn as colour k of palette A.
    void start(int k = 1)
    {
        // k counts from 1, the last argument being the lowest value that can be drawn.
        random.pushDraw(k, kPaletteSize, 1);
        app->AvvioProgramma();
    }
    // "Avvio", with the menu background drawn as colour k.
    void toMenu(int k = 1)
    {
        random.pushDraw(k, kPaletteSize, 1);
        // Works only with the splash on top: the menu has a Command1 of its own, "Esci", which
        // would ask the exit question instead.
        click(QStringLiteral("Command1"));
        settle();
    }
};

TEST_F(ShellTest, StartShowsTheSplashOnAPaletteABackgroundInWaitMode)
{
    // Entry 17 of palette A is the pure blue expected of the background below.
    start(17);
    EXPECT_EQ(random.reseeds(), 1);
    EXPECT_TRUE(app->state.AttendiBottone);
    ASSERT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormAvvio")});
    EXPECT_EQ(top()->background(), QColor(0, 0, 255));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label2(0)"))->text(), QStringLiteral("  Zelmora"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label2(1)"))->text(), QStringLiteral("Tovimbra"));
    EXPECT_EQ(find<QAbstractButton>(QStringLiteral("Command1"))->text(), QStringLiteral("Avvio"));
}

TEST_F(ShellTest, AvvioOpensTheMenuAndUnloadsTheSplash)
{
    start();
    toMenu(7);
    EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormMenu")});
    // Searches the window's whole tree, so a splash that had left the stack but still existed as a
    // hidden child would be found.
    EXPECT_EQ(window().findChild<QWidget*>(QStringLiteral("FormAvvio")), nullptr);
    EXPECT_EQ(top()->background(), QColor(255, 255, 0));
    // The option buttons blend into the background.
    for (const char* name : {"Option1(0)", "Option1(1)"})
        EXPECT_EQ(find<QWidget>(QString::fromLatin1(name))->palette().color(QPalette::Window), QColor(255, 255, 0));
}

TEST_F(ShellTest, MenuHasEveryExerciseButtonWithItsCaption)
{
    start();
    toMenu();
    int buttons = 0;
    for (const ScreenRow& row : screenRegistry()) {
        // The registry also has rows for screens without a menu button; those are not counted.
        if (!row.menu) continue;
        ++buttons;
        auto* button = find<QAbstractButton>(QString::fromLatin1(row.menu->name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(row.menu->caption));
        EXPECT_TRUE(button->isEnabled()) << row.menu->name;
    }
    // A row lost from the registry would go unnoticed by the loop, which checks only the rows it
    // meets. The fixed total catches it.
    EXPECT_EQ(buttons, 27);
    EXPECT_EQ(find<QAbstractButton>(QStringLiteral("Command2"))->text(),
              QStringLiteral("          lunghi e unit\u00e0              dal numero al disegno"));
    EXPECT_EQ(find<QAbstractButton>(QStringLiteral("Command1"))->text(), QStringLiteral("Esci"));
}

TEST_F(ShellTest, AdvanceModeChoiceOutlivesTheMenu)
{
    start();
    toMenu();
    // Option1(1) stands for wait mode, which is in force at the start, and Option1(0) for
    // advancing without waiting.
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("Option1(1)"))->isChecked());
    click(QStringLiteral("Option1(0)"));
    EXPECT_FALSE(app->state.AttendiBottone);

    // The menu loaded anew shows the mode in force.
    app->nav().unload(QStringLiteral("FormMenu"));
    settle();
    // The menu draws a background each time it loads, so the second load needs a draw of its own.
    random.pushDraw(3, kPaletteSize, 1);
    open(QStringLiteral("FormMenu"));
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_FALSE(find<QRadioButton>(QStringLiteral("Option1(1)"))->isChecked());
    EXPECT_FALSE(app->state.AttendiBottone);
}

TEST_F(ShellTest, EsciAskedNoLeavesTheMenuAsItWasAndYesEndsTheProgram)
{
    start();
    toMenu(9);
    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    dialogs.answer(false);
    click(QStringLiteral("Command1"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].question);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Utilizzare i numeri entro il 20"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Vuoi uscire dal programma?"));
    EXPECT_EQ(quits, 0);
    // Entry 9 is still showing, so a refused exit neither reloads the menu nor draws a new colour.
    EXPECT_EQ(top()->background(), QColor(128, 255, 128));
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("Option1(1)"))->isChecked());

    dialogs.answer(true);
    click(QStringLiteral("Command1"));
    // The fixture counts requests to quit, so the test process itself keeps running.
    EXPECT_EQ(quits, 1);
}

TEST_F(ShellTest, WindowCloseRequestAsksTheExitQuestion)
{
    start();
    dialogs.answer(false);
    // Closing the window takes the same path as "Esci". After a "no" the splash is still on the
    // stack.
    window().close();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Vuoi uscire dal programma?"));
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(app->nav().stack(), QStringList{QStringLiteral("FormAvvio")});
}

TEST_F(ShellTest, InformationBoxShowsTheFourCreditLines)
{
    const Credits credits{QStringLiteral("Maestra Ada"), QStringLiteral("https://scuola.example"),
                          QStringLiteral("ada@scuola.example")};
    // Credits are passed in when the App is built, so the fixture's one is replaced. The empty
    // lambda stands in for the quit action, which this test does not use.
    app = std::make_unique<App>(
        platform, screenRegistry(), soundDir.path(), [] {}, credits);
    app->MostraInformazioni(nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_FALSE(dialogs.shown[0].question);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Utilizzare i numeri entro il 20"));
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral(
                  "Maestra Ada  \r\n ----------------------- \r\nhttps://scuola.example\r\nmail: ada@scuola.example"));
}

TEST_F(ShellTest, SplashAndMenuFitTheWindowAtEverySize)
{
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(3840, 2160)}) {
        window().resize(size);
        start();
        // Lets the layout settle at the new size before it is measured.
        QCoreApplication::processEvents();
        EXPECT_EQ(layoutProblems(top()), "") << size.width() << "x" << size.height() << " splash";
        toMenu();
        QCoreApplication::processEvents();
        EXPECT_EQ(layoutProblems(top()), "") << size.width() << "x" << size.height() << " menu";
        // The page is 9735 by 6800 units and keeps its proportions, so the tighter direction sets
        // the scale. At 1280x800 the width allows 0.131 and the height at most 0.118, less the
        // menu bar, so the height decides.
        const double expectedScale =
            std::min(size.width() / 9735.0, (size.height() - top()->menuBar()->height()) / 6800.0);
        EXPECT_NEAR(top()->twips().scale(), expectedScale, 0.02);
        // The next pass calls start() again on the same application, and the menu must be gone
        // from the stack by then.
        app->nav().unload(QStringLiteral("FormMenu"));
        settle();
    }
}

// --- palettes -------------------------------------------------------------------------------------

struct PaletteCase {
    Palette palette;
    // Different colours among all kPaletteSize entries; repeated entries make it smaller than the
    // palette.
    int distinct;
    // Colours that must not come up for any entry.
    std::vector<QColor> never;
};

// Derives from the plain GoogleTest base, as drawing a colour needs only a random source and no
// application.
class PaletteTest : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(PaletteTest, EveryDrawGivesOneOfItsColours)
{
    const PaletteCase& c = GetParam();
    ScriptedRandom random;
    std::map<QRgb, int> seen;
    // Goes through every possible draw once instead of sampling, so the counts are exact.
    for (int k = 1; k <= kPaletteSize; ++k) {
        random.pushDraw(k, kPaletteSize, 1);
        // Colours are keyed by their RGB value, so two entries of the same colour fall on one key.
        ++seen[drawBackground(random, c.palette).rgb()];
    }
    EXPECT_EQ(int(seen.size()), c.distinct);
    for (const QColor& colour : c.never) EXPECT_EQ(seen.count(colour.rgb()), 0u) << colour.name().toStdString();
}

// B lacks pure red and pure blue. C lacks these and pale yellow as well, which leaves it one
// colour fewer than B.
INSTANTIATE_TEST_SUITE_P(
    Palettes, PaletteTest,
    ::testing::Values(PaletteCase{Palette::A, 17, {}},
                      PaletteCase{Palette::B, 15, {QColor(255, 0, 0), QColor(0, 0, 255)}},
                      PaletteCase{Palette::C, 14, {QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 255, 192)}}));

TEST(PaletteWeights, LightVioletComesUpTwiceInAAndThreeTimesInB)
{
    const QColor violet(255, 192, 255);
    for (const auto& [palette, times] : {std::pair{Palette::A, 2}, std::pair{Palette::B, 3}}) {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise. Repeating an entry is what makes a
        // colour more likely to be drawn.
        for (int k = 1; k <= kPaletteSize; ++k) count += paletteColour(palette, k) == violet;
        EXPECT_EQ(count, times);
    }
    // Entry 6 shows where the two palettes part: pale yellow in B, cyan in C.
    EXPECT_EQ(paletteColour(Palette::C, 6), QColor(0, 255, 255));
    EXPECT_EQ(paletteColour(Palette::B, 6), QColor(255, 255, 192));
}

TEST(PaletteDraw, ExtremesOfRStayInsideThePalette)
{
    // Raw random values instead of chosen entries: the lowest possible and one just below 1. They
    // must reach the first and the last entry, without stepping past the end through rounding.
    ScriptedRandom random{0.0, 0.9999999999999999};
    EXPECT_EQ(drawBackground(random, Palette::A), QColor(255, 192, 192));
    EXPECT_EQ(drawBackground(random, Palette::A), QColor(255, 0, 255));
}

// --- sounds ---------------------------------------------------------------------------------------

TEST_F(ShellTest, RightAnswerPlaysTheDrawnSoundWrongPlaysNo)
{
    // The number drawn, 1 to 4, picks the file: 3 plays "si3.wav". The wrong-answer sound below
    // has no draw queued, as there is just one.
    for (int n = 1; n <= 4; ++n) {
        random.pushDraw(n, 4, 1);
        app->sounds.SuonoGiusto();
    }
    app->sounds.SuonoSbagliato();
    EXPECT_EQ(playedSounds(), (QStringList{"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"}));
    EXPECT_TRUE(sound.played.first().startsWith(soundDir.path()));
}

TEST_F(ShellTest, MissingSoundFolderPlaysNothingAndFailsNothing)
{
    // The path lies inside the temporary folder but is never created.
    restartWithSoundFolder(soundDir.filePath(QStringLiteral("nowhere")));
    random.pushDraw(2, 4, 1);
    app->sounds.SuonoGiusto();
    app->sounds.SuonoSbagliato();
    EXPECT_TRUE(sound.played.isEmpty());
    EXPECT_EQ(random.remaining(), 0u);   // the draw still happens
}

}   // namespace

// The production message boxes answer in Italian whatever the system's language: "Sì" and "No",
// Enter for "Sì", Escape for "No", as the desktop's boxes do.
TEST(QtDialogsTest, QuestionOffersSiAndNoAndTellsWhichWasPressed)
{
    // One way to answer the box: a label for failure messages, the action on the open box, and the
    // result askYesNo() must return.
    struct Answer {
        const char* how;
        std::function<void(zelmora::MessageBox*)> give;
        bool yes;
    };
    const auto press = [](const QString& name) {
        // The name is captured by value, because the returned lambda runs after press() has ended.
        return [name](zelmora::MessageBox* box) { box->findChild<QAbstractButton*>(name)->click(); };
    };
    const auto key = [](Qt::Key key) {
        // Keys go to the widget that has the focus, as from a real keyboard, or to the box itself
        // if none has it.
        return [key](zelmora::MessageBox* box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key); };
    };
    for (const Answer& answer :
         {Answer{"S\u00ec", press(zelmora::MessageBox::kYesName), true},
          Answer{"No", press(zelmora::MessageBox::kNoName), false}, Answer{"Enter", key(Qt::Key_Return), true},
          Answer{"Escape", key(Qt::Key_Escape), false}}) {
        SCOPED_TRACE(answer.how);
        QStringList captions;
        // askYesNo() does not return until the box is answered, so the answer is scheduled first
        // and the timer fires inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<zelmora::MessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << "no question on screen";
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Zelmora"));
            EXPECT_EQ(box->text(), QStringLiteral("Vuoi uscire?"));
            // Collected before answering, while the box and its buttons surely still exist.
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) captions.append(button->text());
            answer.give(box);
        });
        EXPECT_EQ(zelmora::QtDialogs().askYesNo(nullptr, QStringLiteral("Zelmora"), QStringLiteral("Vuoi uscire?")),
                  answer.yes);
        // findChildren() follows the object tree and not the order on screen, so the captions are
        // sorted to compare them.
        captions.sort();
        EXPECT_EQ(captions, (QStringList{QStringLiteral("No"), QStringLiteral("S\u00ec")}));
    }
}
