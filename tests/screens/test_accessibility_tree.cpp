// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds, read through AT-SPI as Orca reads it: on every page (the splash, the
// menu, the 27 exercise screens with and without the whiteboard's keys, the worksheet windows and
// the riepilogo) every control that takes the focus or can be pressed has an Italian name, not a
// bare digit or sign; and the face that judges an answer is announced as it appears. The program
// runs on an X server with an accessibility bus of its own (scripts/with-atspi); the tree is read
// by a separate process (support/atspi-walk.py, with python3-pyatspi) while the program answers.
#include "app/ScreenRegistry.h"
#include "exercises/ExerciseScreen.h"
#include "support/AppFixture.h"
#include "support/NeededOnCi.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>
#include <iostream>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

const QString kWalker = QStringLiteral(ZELMORA_ATSPI_WALK);

class AccessibilityTreeTest : public AppFixture {
protected:
    void SetUp() override
    {
        const QString missing = qEnvironmentVariable("ZELMORA_NO_ATSPI");
        if (!missing.isEmpty()) ZELMORA_SKIP_UNLESS_CI(missing.toStdString());
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            ZELMORA_SKIP_UNLESS_CI("no X server with an accessibility bus: run under scripts/with-atspi");
        // The splash draws its colours as soon as the X server shows it.
        keepDrawing();
        AppFixture::SetUp();
        keepDrawing();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }
    void TearDown() override
    {
        // The values left over are the supply kept below, not draws the test meant.
        random.clear();
        AppFixture::TearDown();
    }

    // Pages shown for the first time on a real X server draw (their colours) when they are first
    // painted, which may be while the walker reads them: the program always finds values to draw.
    void keepDrawing()
    {
        for (int i = 0; random.remaining() < 400; ++i) random.push(std::fmod(0.137 + i * 0.6180339887498949, 1.0));
    }

    // Starts the walker on this program: "walk", or "listen" and the names to listen for.
    static void runWalker(QProcess& walker, const QString& command, const QStringList& names = {})
    {
        // The walker runs on Debian's own Python, where python3-pyatspi is (its first line says so).
        QStringList arguments{command, QString::number(QCoreApplication::applicationPid())};
        arguments.append(names);
        walker.start(kWalker, arguments);
    }
    // Keeps the program answering until `done` or for `ms` at most. The event loop wakes as soon
    // as a question of the walker arrives.
    bool waitFor(int ms, const std::function<bool()>& done)
    {
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            keepDrawing();
            if (done() || clock.elapsed() >= ms) loop.quit();
        });
        poll.start(10);
        loop.exec();
        return done();
    }

    // The controls of the window as a screen reader finds them: "role\tname\tdescription".
    QStringList walk()
    {
        QProcess walker;
        runWalker(walker, QStringLiteral("walk"));
        const bool ended = waitFor(120000, [&] { return walker.state() == QProcess::NotRunning; });
        EXPECT_TRUE(ended) << "the walker did not finish";
        EXPECT_EQ(walker.exitCode(), 0) << walker.readAllStandardError().toStdString();
        return QString::fromUtf8(walker.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The controls of the page now on top that have no usable name, as "role 'name'".
    QStringList unnamed(const QString& page)
    {
        QStringList bad;
        // The bridge may publish a window shown a moment ago a little later: a few tries.
        QStringList controls = walk();
        for (int tries = 0; controls.isEmpty() && tries < 10; ++tries) {
            waitFor(500, [] { return false; });
            controls = walk();
        }
        EXPECT_FALSE(controls.isEmpty()) << "nothing of " << page.toStdString() << " was found";
        // Two letters at least: a digit, a sign or a single letter is no name.
        static const QRegularExpression words(QStringLiteral("\\p{L}.*\\p{L}"));
        for (const QString& line : controls) {
            const QStringList parts = line.split(QLatin1Char('\t'));
            const QString name = parts.value(1);
            if (!words.match(name).hasMatch())
                bad.append(parts.value(0) + QStringLiteral(" '") + name + QLatin1Char('\''));
        }
        ++pages;
        controlsSeen += int(controls.size());
        unnamedSeen += int(bad.size());
        return bad;
    }

    void expectNamed(const QString& page)
    {
        QCoreApplication::processEvents();
        keepDrawing();
        const QStringList bad = unnamed(page);
        EXPECT_TRUE(bad.isEmpty()) << page.toStdString() << ": " << bad.join(QStringLiteral(", ")).toStdString();
    }

    int pages = 0, controlsSeen = 0, unnamedSeen = 0;
};

QStringList exerciseScreens()
{
    QStringList names;
    for (const ScreenRow& row : screenRegistry())
        if (row.menu) names.append(QString::fromLatin1(row.name));
    return names;
}

TEST_F(AccessibilityTreeTest, EveryControlOfEveryPageHasAnItalianName)
{
    setWaitMode(true);
    open(QStringLiteral("FormAvvio"));
    expectNamed(QStringLiteral("FormAvvio"));
    app->nav().unload(QStringLiteral("FormAvvio"));
    open(QStringLiteral("FormMenu"));
    expectNamed(QStringLiteral("FormMenu"));
    app->nav().unload(QStringLiteral("FormMenu"));

    for (const bool whiteboard : {false, true}) {
        app->state.Lavagna = whiteboard;
        for (const QString& screen : exerciseScreens()) {
            open(screen);
            expectNamed(screen + (whiteboard ? QStringLiteral(" (LIM)") : QString()));
            app->nav().unload(screen);
            settle();
            keepDrawing();
        }
    }
    app->state.Lavagna = false;

    // The worksheet windows and the riepilogo open over an exercise screen.
    open(QStringLiteral("Form21"));
    for (const char* sheet : {"formStampa", "formStampa1", "formStampa2", "formStampa3", "formStampa4"}) {
        open(QString::fromLatin1(sheet));
        expectNamed(QString::fromLatin1(sheet));
        app->nav().unload(QString::fromLatin1(sheet));
        settle();
        keepDrawing();
    }
    answer(QStringLiteral("99"));
    trigger(QStringLiteral("MenuRiepilogo"));
    expectNamed(QStringLiteral("FormRiepilogo"));

    std::cout << "AT-SPI: " << pages << " pages, " << controlsSeen << " controls, " << unnamedSeen << " without a name"
              << std::endl;
    EXPECT_GE(pages, 2 + 2 * 27 + 5 + 1);
}

// The listener hears the face of the answer judged: its new name, or the face coming into view.
TEST_F(AccessibilityTreeTest, TheFaceOfAnAnswerIsAnnounced)
{
    setWaitMode(true);
    open(QStringLiteral("Form21"));
    auto* page = qobject_cast<ExerciseScreen*>(top());
    ASSERT_NE(page, nullptr);
    struct Answer {
        QString typed;
        QString heard;
    };
    for (const Answer& a : {Answer{QStringLiteral("99"), QStringLiteral("sbagliato, riprova")},
                            Answer{QString::number(page->expected()), QStringLiteral("giusto!")}}) {
        QProcess listener;
        runWalker(listener, QStringLiteral("listen"), {a.heard});
        ASSERT_TRUE(waitFor(60000, [&] { return listener.canReadLine() || listener.state() == QProcess::NotRunning; }))
            << "the listener did not start";
        ASSERT_EQ(listener.readLine().trimmed(), QByteArray("ready")) << listener.readAllStandardError().toStdString();
        // The bridge learns of the new listener from the registry before it sends anything.
        QTest::qWait(1000);
        answer(a.typed);
        EXPECT_TRUE(waitFor(30000, [&] { return listener.state() == QProcess::NotRunning; }));
        EXPECT_EQ(listener.exitCode(), 0) << "nothing announced \"" << a.heard.toStdString() << "\"";
        EXPECT_TRUE(listener.readAllStandardOutput().contains(a.heard.toUtf8()));
    }
}

}   // namespace
