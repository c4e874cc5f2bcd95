// SPDX-License-Identifier: GPL-3.0-or-later
// Whiteboard mode: every typed answer by on-screen keys, the abacus without a right click, text that
// reads from the back of the room, all by touch alone; the choice remembered between runs.
#include "base/Palettes.h"
#include "base/Settings.h"
#include "base/Switches.h"
#include "exercises/ExerciseScreen.h"
#include "numbers/NumberWords.h"
#include "support/AppFixture.h"
#include "ui/BusyJob.h"
#include "ui/Contrast.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointingDevice>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <thread>

namespace zelmora::testing {
namespace {

// Opens a screen, works its controls by their object names with simulated taps, and reads the
// outcome back from the counter labels, the two face pictures and the list of sounds played. The
// shared fixture switches the mode on before a screen opens, and each test takes the answer it
// needs from the program's state or from the page once the exercise has been drawn. Steps that may
// draw a new exercise run inside withAnyDraws. The tests of contrast, of the settings file and of
// the busy cursor stand apart from the fixture and call the functions directly.
class WhiteboardTest : public AppFixture {
protected:
    // The base fixture comes first, because it provides the app and the window changed here. The
    // mode is set in the state directly, so a test that wants it off only has to clear the flag
    // before it opens a screen.
    void SetUp() override
    {
        AppFixture::SetUp();
        // The settings file sits in the test's own folder, and the check box test opens the same
        // path again to see what was stored.
        app->settings = Settings(soundDir.filePath(QStringLiteral("zelmora.conf")));
        app->state.Lavagna = true;
        setWaitMode(true);
        window().resize(1920, 1080);
        QCoreApplication::processEvents();
    }

    // A finger's tap in the middle of a control: touch events only, as a whiteboard sends them.
    void tap(const QString& name)
    {
        // A failed ASSERT leaves only this helper, not the test that called it: the failure is
        // recorded and the test carries on with its next step.
        auto* control = find<QWidget>(name);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->isVisible()) << name.toStdString();
        // One touch device serves every tap of the run, as a registered device outlives the single
        // test.
        static QPointingDevice* finger = QTest::createTouchDevice();
        QWidget* top = control->window();
        // The touch goes to the top-level window, so the middle of the control has to be given in
        // that window's coordinates.
        const QPoint at = control->mapTo(top, control->rect().center());
        // Each of these two statements sends its event when its temporary object is destroyed at
        // the semicolon, so the press and the release arrive as two events, in that order.
        QTest::touchEvent(top, finger).press(0, at, top);
        QTest::touchEvent(top, finger).release(0, at, top);
        QCoreApplication::processEvents();
    }

    // Taps the keys that write `answer` into Text1, then "invio".
    void tapAnswer(const QString& answer, bool words)
    {
        // The keys are numbered from zero: "13" taps Tasto(1) and Tasto(3), while in words 'E'
        // taps Lettera(4), its distance from 'A'. A word must therefore be in plain capitals,
        // since any other letter gives an index outside A to Z.
        for (const QChar c : answer) {
            if (c == QLatin1Char(' '))
                tap(QStringLiteral("TastoSpazio"));
            else if (words)
                tap(Page::indexed(QStringLiteral("Lettera"), c.unicode() - u'A'));
            else
                tap(Page::indexed(QStringLiteral("Tasto"), c.digitValue()));
        }
        tap(QStringLiteral("TastoInvio"));
    }

    // What sticks out or overlaps among the on-screen keys (the page's own controls are the
    // layout tests' concern).
    static std::string keyProblems(QWidget* page)
    {
        // The problems come as one text joined by commas, so it is split, filtered by key name and
        // joined again. An empty result means that the keys have no problem.
        QStringList keys;
        for (const QString& problem : QString::fromStdString(layoutProblems(page)).split(QStringLiteral(", ")))
            if (problem.contains(QStringLiteral("Tasto")) || problem.contains(QStringLiteral("Lettera")))
                keys.append(problem);
        return keys.join(QStringLiteral(", ")).toStdString();
    }

    void clearByTaps()
    {
        // The length is read once, before the first tap, because the text gets shorter as the keys
        // are tapped. "TRE" takes three taps, and an empty box takes none.
        const int typed = int(find<QLineEdit>(QStringLiteral("Text1"))->text().size());
        for (int i = 0; i < typed; ++i) tap(QStringLiteral("TastoCancella"));
    }
};

// --- every typed answer by touch -----------------------------------------------------------------

class TypedByTouchTest : public WhiteboardTest, public ::testing::WithParamInterface<const char*> {};

// The wrong answer goes first, so the same exercise can then be put right: the second answer has
// to turn the picture from "no" to "si" and raise the other counter.
TEST_P(TypedByTouchTest, OneWrongAndOneRightAnswerByTapsAlone)
{
    const QString screen = QString::fromLatin1(GetParam());
    ExerciseScreen* page = nullptr;
    withAnyDraws([&] { page = qobject_cast<ExerciseScreen*>(open(screen)); });
    ASSERT_NE(page, nullptr);
    const bool words = page->profile().check == AnswerCheck::Words;
    // Just one of the two keyboards may exist: letters where the answer is checked as words,
    // digits on the other screens. The first key of each stands for its whole set.
    EXPECT_EQ(window().findChild<QWidget*>(Page::indexed(QStringLiteral("Lettera"), 0)) != nullptr, words);
    EXPECT_EQ(window().findChild<QWidget*>(Page::indexed(QStringLiteral("Tasto"), 0)) != nullptr, !words);
    EXPECT_EQ(keyProblems(page), "");

    // Read only after the screen has opened, since the number is drawn then. Screens answered in
    // words ask for the number in the state, the others for what the page itself expects.
    const int expected = words ? int(app->state.Numero) : int(page->expected());
    const QString right =
        words ? QString::fromStdString(numbers::NumeroInLettere(expected)) : QString::number(expected);
    // Always differs from the right answer: 3 is typed unless 3 is expected, and then 4. With 13
    // expected the keys write 3; with 3 expected they write 4.
    const QString wrong = words ? QString::fromStdString(numbers::NumeroInLettere(expected == 3 ? 4 : 3))
                                : QString::number(expected == 3 ? 4 : 3);

    withAnyDraws([&] { tapAnswer(wrong, words); });
    EXPECT_EQ(errati().trimmed(), QStringLiteral("1")) << screen.toStdString();
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaNo")));
    EXPECT_FALSE(shown(QStringLiteral("ComandoIconaSi")));
    EXPECT_EQ(playedSounds(), QStringList{QStringLiteral("no.wav")});

    clearByTaps();
    EXPECT_TRUE(find<QLineEdit>(QStringLiteral("Text1"))->text().isEmpty());
    withAnyDraws([&] { tapAnswer(right, words); });
    EXPECT_EQ(esatti().trimmed(), QStringLiteral("1")) << screen.toStdString() << " answered " << right.toStdString();
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaSi")));
    // The list keeps growing, so the earlier "no.wav" still counts and the right answer adds
    // exactly one sound.
    EXPECT_EQ(playedSounds().size(), 2);
    // The keys work exactly while the answer box does.
    const bool open = find<QLineEdit>(QStringLiteral("Text1"))->isEnabled();
    // The box may stay enabled or not after a right answer, so the key is compared with the box
    // and not with a fixed value.
    EXPECT_EQ(find<QWidget>(QStringLiteral("TastoInvio"))->isEnabled(), open);
}

// The screen's name also becomes the test's name, so it may hold only characters that are valid
// there, and no name may appear twice.
INSTANTIATE_TEST_SUITE_P(EveryTypedScreen, TypedByTouchTest,
                         ::testing::Values("Form2", "Form3", "Form5", "Form6", "Form7", "Form8", "Form9", "Form12",
                                           "Form13", "Form14", "Form18", "Form19", "Form21", "Form22", "Form23",
                                           "Form24", "Form25", "Form26", "Form27"),
                         [](const auto& info) { return std::string(info.param); });

// --- the screens answered with their own buttons, by touch ---------------------------------------

class ButtonsByTouchTest : public WhiteboardTest, public ::testing::WithParamInterface<const char*> {
protected:
    // A blank label reads as 0, because toInt gives 0 for text that is no number.
    int counter(const QString& label) { return labelText(label).trimmed().toInt(); }
    // Taps one answer button after another until the answer is right; the second time round the
    // other way, so that a wrong one comes first when the first try began with the right one.
    void tapUntilRight(const QString& name, int count)
    {
        // The first round taps upwards from button 0 and stops as soon as the right counter rises.
        // If no wrong answer was counted by then, a second round follows; with 3 buttons it taps
        // 2, 1, 0.
        for (int round = 0; round < 2 && counter(QStringLiteral("EtichettaErrati")) == 0; ++round) {
            if (round == 1) withAnyDraws([&] { tap(QStringLiteral("BottoneAvanti")); });
            // Read again in each round, after "Avanti", so that the inner loop stops on a rise
            // within this round.
            const int before = counter(QStringLiteral("EtichettaEsatti"));
            for (int i = 0; i < count && counter(QStringLiteral("EtichettaEsatti")) == before; ++i) {
                const QString button = Page::indexed(name, round == 0 ? i : count - 1 - i);
                // A disabled button cannot answer, so it is passed over without a tap.
                if (!find<QWidget>(button)->isEnabled()) continue;
                withAnyDraws([&] { tap(button); });
            }
        }
    }
};

TEST_P(ButtonsByTouchTest, WrongAndRightAnswersByTapsAlone)
{
    const QString screen = QString::fromLatin1(GetParam());
    withAnyDraws([&] { open(screen); });
    if (screen == QLatin1String("Form10")) {
        tapUntilRight(QStringLiteral("Comando"), 3);
    } else if (screen == QLatin1String("Form11")) {
        // The numbers from the largest down (wrong), then "Ricomincia" and from the smallest up.
        QList<std::pair<int, int>> numbers;
        for (int i = 0; i < app->state.QuantiNumeri; ++i)
            numbers.append(
                {find<QAbstractButton>(Page::indexed(QStringLiteral("ComandoNumero"), i))->text().trimmed().toInt(),
                 i});
        // Pairs sort by number first and carry the button's index along. Buttons showing 7, 2, 5
        // become (2,1), (5,2), (7,0): the wrong pass taps 0, 2, 1 and the right one 1, 2, 0.
        std::sort(numbers.begin(), numbers.end());
        // With equal numbers the descending order would also be ascending, and no wrong answer
        // could be made.
        ASSERT_NE(numbers.front().first, numbers.back().first) << "all the numbers drawn are equal";
        withAnyDraws([&] {
            for (auto it = numbers.rbegin(); it != numbers.rend(); ++it)
                tap(Page::indexed(QStringLiteral("ComandoNumero"), it->second));
        });
        tap(QStringLiteral("BottoneRicomincia"));
        withAnyDraws([&] {
            for (const auto& [number, i] : numbers) tap(Page::indexed(QStringLiteral("ComandoNumero"), i));
        });
    } else if (screen == QLatin1String("Form1")) {
        // Kept in a variable so that the wrong and the right drawing are both worked out from the
        // same number.
        const int numero = app->state.Numero;
        // "Conferma" on an empty drawing, or on one unit too many for zero, is wrong.
        if (numero == 0) tap(QStringLiteral("BottoneUnita"));
        withAnyDraws([&] { tap(QStringLiteral("BottoneConferma")); });
        tap(QStringLiteral("BottoneRicomincia"));
        // Tens and units have a button each: 37 takes three taps on "Decine" and seven on "Unita".
        // For zero neither loop runs, and the empty drawing is the right one.
        for (int i = 0; i < numero / 10; ++i) tap(QStringLiteral("BottoneDecine"));
        for (int i = 0; i < numero % 10; ++i) tap(QStringLiteral("BottoneUnita"));
        withAnyDraws([&] { tap(QStringLiteral("BottoneConferma")); });
    } else {
        tapUntilRight(QStringLiteral("Bottone"), 21);
    }
    // At least one, not exactly one: tapping along a row of buttons may pass several wrong ones
    // before the right one.
    EXPECT_GE(counter(QStringLiteral("EtichettaErrati")), 1) << screen.toStdString();
    EXPECT_EQ(counter(QStringLiteral("EtichettaEsatti")), 1) << screen.toStdString();
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaSi")));
    EXPECT_FALSE(shown(QStringLiteral("ComandoIconaNo")));
    EXPECT_TRUE(playedSounds().contains(QStringLiteral("no.wav")));
}

INSTANTIATE_TEST_SUITE_P(EveryButtonScreen, ButtonsByTouchTest,
                         ::testing::Values("Form1", "Form10", "Form11", "Form15", "FormBarreSott20", "Form17",
                                           "Form20"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(WhiteboardTest, KeysTypeAsTheKeyboardDoesCapitalsIncluded)
{
    withAnyDraws([&] { open(QStringLiteral("Form8")); });
    tap(Page::indexed(QStringLiteral("Lettera"), 21));   // V
    tap(QStringLiteral("TastoSpazio"));
    tap(Page::indexed(QStringLiteral("Lettera"), 4));   // E
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("V E"));
    tap(QStringLiteral("TastoCancella"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("V "));
    // Enter on an empty box does nothing here, as with the keyboard.
    clearByTaps();
    // A judged answer would have played a sound, so an empty list shows that nothing was checked.
    tap(QStringLiteral("TastoInvio"));
    EXPECT_TRUE(playedSounds().isEmpty());
}

TEST_F(WhiteboardTest, WithTheModeOffNoKeysAndTheDesignAsBefore)
{
    // The fixture has switched the mode on, so it is switched off before the first screen opens.
    app->state.Lavagna = false;
    withAnyDraws([&] { open(QStringLiteral("Form21")); });
    EXPECT_EQ(window().findChild<QWidget*>(QStringLiteral("TastoInvio")), nullptr);
    EXPECT_EQ(top()->twips().designSize(), QSize(10275, 6885));
    withAnyDraws([&] { app->nav().unload(QStringLiteral("Form21")); });
    withAnyDraws([&] { open(QStringLiteral("Form4")); });
    EXPECT_EQ(window().findChild<QWidget*>(QStringLiteral("Bot_da_togli")), nullptr);
    EXPECT_EQ(labelText(QStringLiteral("Label3")),
              QStringLiteral("Click sinistro per inserire le palline, click destro per toglierle."));
}

// --- the abacus without a right click ------------------------------------------------------------

TEST_F(WhiteboardTest, AbacusBeadsGoOnAndComeOffByTaps)
{
    withAnyDraws([&] { open(QStringLiteral("Form4")); });
    EXPECT_EQ(layoutProblems(top(), {QStringLiteral("FiloAbaco*"), QStringLiteral("pal_*")}), "");
    EXPECT_TRUE(labelText(QStringLiteral("Label3")).contains(QStringLiteral("togli")));
    const int numero = app->state.Numero;
    // One bead too many on each rod, then one off each with "togli".
    for (int i = 0; i < numero / 10 + 1; ++i) tap(QStringLiteral("Bot_da"));
    // For 14 this makes two beads for the tens and five for the units; taking one off each rod
    // below leaves 1 and 4.
    for (int i = 0; i < numero % 10 + 1; ++i) tap(QStringLiteral("Bot_u"));
    if (numero / 10 + 1 <= 2) {
        withAnyDraws([&] { tap(QStringLiteral("BottoneConferma")); });
        EXPECT_EQ(errati().trimmed(), QStringLiteral("1"));
    }
    tap(QStringLiteral("Bot_da_togli"));
    tap(QStringLiteral("Bot_u_togli"));
    withAnyDraws([&] { tap(QStringLiteral("BottoneConferma")); });
    EXPECT_EQ(esatti().trimmed(), QStringLiteral("1")) << "number " << numero;
    EXPECT_TRUE(shown(QStringLiteral("ComandoIconaSi")));
}

// --- readable from afar --------------------------------------------------------------------------

TEST(WhiteboardContrast, TextOnEveryBackgroundReadsAtLeastFourAndAHalfToOne)
{
    // Palette colours are numbered from 1, hence the i + 1.
    QList<QColor> backgrounds;
    for (const Palette palette : {Palette::A, Palette::B, Palette::C})
        for (int i = 0; i < kPaletteSize; ++i) backgrounds.append(paletteColour(palette, i + 1));
    // The fixed backgrounds: the number lines, the text worksheet, the picture worksheets, the
    // building buttons' faces.
    backgrounds << QColor(192, 0, 192) << QColor(192, 64, 0) << QColor(255, 255, 0) << QColor(Qt::white)
                << QColor(0, 0, 255) << QColor(255, 0, 0);
    // 4.5 to 1 is the least contrast the WCAG guidelines accept for normal text at level AA.
    for (const QColor& background : backgrounds)
        EXPECT_GE(contrastRatio(readableTextOn(background), background), 4.5) << background.name().toStdString();
    // The asked tick of the number lines against both of their backgrounds.
    for (const QColor& line : {QColor(192, 0, 192), QColor(192, 64, 0)})
        EXPECT_GE(contrastRatio(QColor(255, 255, 0), line), 4.5) << line.name().toStdString();
    // The figures of the measure itself.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance. Pure blue has 0.0722,
    // so against black it gives 0.1222 / 0.05, about 2.44; white gives 1.05 / 0.05 = 21.
    EXPECT_NEAR(contrastRatio(Qt::black, QColor(0, 0, 255)), 2.44, 0.01);
}

TEST_F(WhiteboardTest, LabelsOnThePageTakeTheReadableColour)
{
    for (const char* screen : {"Form21", "Form18", "Form13"}) {
        withAnyDraws([&] { open(QString::fromLatin1(screen)); });
        const QColor background = top()->background();
        for (const char* label : {"Label1", "Label2", "EtichettaEsatti"}) {
            const QColor text = find<QLabel>(QString::fromLatin1(label))->palette().color(QPalette::WindowText);
            EXPECT_GE(contrastRatio(text, background), 4.5) << screen << " " << label;
        }
        // The same label names recur on each screen, so a page is unloaded and settled before the
        // next one opens.
        withAnyDraws([&] { app->nav().unload(QString::fromLatin1(screen)); });
        settle();
    }
}

TEST_F(WhiteboardTest, TheAskedTickIsThickAndYellow)
{
    withAnyDraws([&] { open(QStringLiteral("Form18")); });
    int asked = 0;
    int widest = 0;
    // Starts far above the width of the window, so the first tick measured replaces it.
    int narrowest = 1 << 20;
    for (int i = 0; i < 21; ++i) {
        auto* tick = find<QWidget>(Page::indexed(QStringLiteral("Line2"), i));
        // A tick without this property yields an invalid colour, which does not equal yellow and
        // is not counted.
        if (tick->property("color").value<QColor>() == QColor(255, 255, 0)) ++asked;
        widest = std::max(widest, tick->width());
        narrowest = std::min(narrowest, tick->width());
    }
    EXPECT_EQ(asked, 1);
    EXPECT_GE(widest, 2 * narrowest);
}

// --- the switch ----------------------------------------------------------------------------------

TEST_F(WhiteboardTest, TheCheckBoxSetsTheModeAndASecondRunRemembersIt)
{
    app->state.Lavagna = false;
    withAnyDraws([&] { open(QStringLiteral("FormMenu")); });
    auto* check = find<QCheckBox>(QStringLiteral("CheckLIM"));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text(), QStringLiteral("lavagna interattiva (LIM)"));
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(layoutProblems(top()), "");
    tap(QStringLiteral("CheckLIM"));
    EXPECT_TRUE(app->state.Lavagna);
    // The next run reads what this one chose.
    EXPECT_TRUE(
        Settings(soundDir.filePath(QStringLiteral("zelmora.conf"))).isOn(*findSwitch(QStringLiteral("lavagna"))));
    // The way back matters too: the stored false has to replace the true written a moment ago.
    tap(QStringLiteral("CheckLIM"));
    EXPECT_FALSE(app->state.Lavagna);
    EXPECT_FALSE(
        Settings(soundDir.filePath(QStringLiteral("zelmora.conf"))).isOn(*findSwitch(QStringLiteral("lavagna"))));
}

TEST(WhiteboardSettings, AMissingOrReadOnlyFileIsNoError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder "nowhere" does not exist, and a setting that cannot be read counts as off.
    EXPECT_FALSE(
        Settings(dir.filePath(QStringLiteral("nowhere/zelmora.conf"))).isOn(*findSwitch(QStringLiteral("lavagna"))));

    const QString readOnly = dir.filePath(QStringLiteral("read-only.conf"));
    const std::string written = "[General]\nlavagna=true\n";
    // A file that cannot be opened gives an empty text, which differs from what was written and so
    // fails the comparison below.
    const auto onDisk = [&] {
        QFile file(readOnly);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    };
    {
        // The inner block closes the file, which flushes it to disk before its permissions change
        // and the settings read it.
        QFile file(readOnly);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
        file.write(written.data(), qint64(written.size()));
    }
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    Settings settings(readOnly);
    EXPECT_TRUE(settings.isOn(*findSwitch(QStringLiteral("lavagna"))));
    {
        // Root ignores permissions: while the setting changes, no file of this process may grow by
        // a byte, so the write fails whoever runs the test.
        struct NoFileGrows {
            rlimit before{};
            void (*handler)(int) = nullptr;
            NoFileGrows()
            {
                getrlimit(RLIMIT_FSIZE, &before);
                rlimit none = before;
                // Only the soft limit drops to zero. The hard limit stays as it was, so a process
                // without privileges can raise the soft one again.
                none.rlim_cur = 0;
                setrlimit(RLIMIT_FSIZE, &none);
                // Growing a file past the limit raises SIGXFSZ, which by default ends the process.
                // With the signal ignored, the write merely fails with an error that store can
                // report.
                handler = std::signal(SIGXFSZ, SIG_IGN);
            }
            ~NoFileGrows()
            {
                // The limit is lifted before the old handler returns, so the signal is never
                // deadly while the limit is still zero.
                setrlimit(RLIMIT_FSIZE, &before);
                std::signal(SIGXFSZ, handler);
            }
        } noFileGrows;
        EXPECT_FALSE(settings.store(*findSwitch(QStringLiteral("lavagna")), false));
    }
    EXPECT_EQ(onDisk(), written) << "the file was written after all";
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A file whose folder is a regular file: nothing to read, and nothing is written.
    const QString plain = dir.filePath(QStringLiteral("plain"));
    // The temporary file object creates an empty file and closes it at the end of the statement.
    ASSERT_TRUE(QFile(plain).open(QIODevice::WriteOnly));
    const QString underAFile = plain + QStringLiteral("/zelmora.conf");
    Settings blocked(underAFile);
    EXPECT_FALSE(blocked.isOn(*findSwitch(QStringLiteral("lavagna"))));
    EXPECT_FALSE(blocked.store(*findSwitch(QStringLiteral("lavagna")), true));
    // A fresh object reads from the path itself, so a value held only in the memory of the first
    // one would not show here.
    EXPECT_FALSE(Settings(underAFile).isOn(*findSwitch(QStringLiteral("lavagna"))));
    EXPECT_EQ(QFileInfo(plain).size(), 0);
}

// --- busy while printing -------------------------------------------------------------------------

TEST(BusyJob, TheWindowKeepsItsEventsAndABusyCursorWhileTheJobRuns)
{
    int ticks = 0;
    int busyTicks = 0;
    QTimer timer;
    // This timer belongs to the calling thread and fires only while that thread handles events. A
    // job run directly on it would sleep through the 300 ms without a single tick.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        if (QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor)
            ++busyTicks;
    });
    timer.start(10);
    const bool result = runWhileBusy([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return true;
    });
    EXPECT_TRUE(result);
    // The window's own events went on while the job ran, under the busy cursor, which is gone after.
    EXPECT_GE(ticks, 5);
    // Ticks every 10 ms could number about 30 in 300 ms; asking for 5 leaves room for a slow
    // machine. Each of them must have seen the busy cursor.
    EXPECT_EQ(busyTicks, ticks);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Together with the true above, this shows that the result is the job's own answer.
    EXPECT_FALSE(runWhileBusy([] { return false; }));
}

}   // namespace
}   // namespace zelmora::testing
