// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds, read through AT-SPI as Orca reads it: on every page (the splash, the
// menu, the teacher's question, PIN and window, the pupils' page of the class diary and the
// teacher's pages of it, the 27 exercise screens with and without the whiteboard's keys (and the
// pupil practising in their corner), the worksheet windows and the riepilogo) every control that
// takes the focus or can be pressed has an Italian name (support/AccessibleNameRules.h): words, not a bare digit or
// sign, not an objectName or one of Qt's English texts; and the face that judges an answer is
// announced as it appears. The program runs on an X server with an accessibility bus of its own
// (scripts/with-atspi); the tree is read by a separate process (support/atspi-walk.py, with
// python3-pyatspi) while the program answers. A control found with a wrong name is told by its
// objectName, with the reason.
#include "app/FormClasse.h"
#include "app/FormDiario.h"
#include "app/ScreenRegistry.h"
#include "app/TeacherGate.h"
#include "app/TeacherPin.h"
#include "base/Settings.h"
#include "diary/Diary.h"
#include "exercises/ExerciseScreen.h"
#include "support/AccessibleNameRules.h"
#include "support/AppFixture.h"
#include "support/DiaryInTest.h"
#include "support/NeededOnCi.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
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

    // The controls now shown whose name is no Italian name, as "role 'name' of Control: why".
    QStringList misnamed(const QString& page)
    {
        QStringList bad;
        // The bridge may publish a window shown a moment ago a little later: a few tries.
        QStringList controls = walk();
        for (int tries = 0; controls.isEmpty() && tries < 10; ++tries) {
            waitFor(500, [] { return false; });
            controls = walk();
        }
        EXPECT_FALSE(controls.isEmpty()) << "nothing of " << page.toStdString() << " was found";
        const QSet<QString> names = objectNames();
        for (const QString& line : controls) {
            const QStringList parts = line.split(QLatin1Char('\t'));
            const QString name = parts.value(1);
            const QString problem = accessibleNameProblem(name, names);
            if (!problem.isEmpty())
                bad.append(QStringLiteral("%1 '%2' of %3: %4").arg(parts.value(0), name, controlsNamed(name), problem));
        }
        ++pages;
        controlsSeen += int(controls.size());
        misnamedSeen += int(bad.size());
        return bad;
    }

    // The objectName of every control and action of the program.
    static QSet<QString> objectNames()
    {
        QSet<QString> names;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            names.insert(top->objectName());
            for (const QObject* child : top->findChildren<QObject*>()) names.insert(child->objectName());
        }
        names.remove(QString());
        return names;
    }

    // The controls shown whose accessible name is `name`, by objectName, to say which to fix.
    static QString controlsNamed(const QString& name)
    {
        QStringList found;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (!widget->isVisible()) continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            if (face && face->text(QAccessible::Name) == name)
                found.append(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName());
        }
        found.removeDuplicates();
        return found.isEmpty() ? QStringLiteral("a control not found by its name") : found.join(QStringLiteral(", "));
    }

    void expectNamed(const QString& page)
    {
        QCoreApplication::processEvents();
        keepDrawing();
        const QStringList bad = misnamed(page);
        EXPECT_TRUE(bad.isEmpty()) << page.toStdString() << ": " << bad.join(QStringLiteral(", ")).toStdString();
    }

    int pages = 0, controlsSeen = 0, misnamedSeen = 0;
};

// The rules themselves: each refuses what it is for, and lets the program's own names pass.
TEST(AccessibleNameRules, RefuseWhatIsNoItalianName)
{
    const QSet<QString> objects{QStringLiteral("BottoneAvanti"), QStringLiteral("Command5"), QStringLiteral("avanzi")};
    struct Case {
        const char* name;
        const char* problem;   // the start of the reason; empty: a good name
    };
    const Case cases[] = {
        {"7", "no word"},
        {"> ", "no word"},
        {"avanzi", "an objectName"},
        {"Command5", "an objectName"},
        {"Text1", "written like an objectName"},
        {"Bottone(3)", "written like an objectName"},
        {"ComandoNumero", "written like an objectName"},
        {"Cancel", "Qt's English text"},
        {"&Save...", "Qt's English text"},
        {"close", "Qt's English text"},
        {"Stra\u00dfe", "\"\u00df\" is not Italian"},
        {"ni\u00f1o", "\"\u00f1\" is not Italian"},
        {"OK", ""},
        {"no", ""},
        {"tasto 7", ""},
        {"lettera A", ""},
        {"barra gialla: da trovare", ""},
        {"togli una pallina dalle unit\u00e0", ""},
        {"Salva PDF\u2026", ""},
        {"\u00e8 pi\u00f9 grande?", ""},
        {"componi il  20 (fino a 20)", ""},
    };
    for (const Case& c : cases) {
        const QString problem = accessibleNameProblem(QString::fromUtf8(c.name), objects);
        if (*c.problem == 0)
            EXPECT_EQ(problem, QString()) << c.name;
        else
            EXPECT_TRUE(problem.startsWith(QString::fromUtf8(c.problem))) << c.name << ": " << problem.toStdString();
    }
}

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
    // The teacher's question, with and without its keys; then, answered, the teacher's window.
    for (const bool whiteboard : {false, true}) {
        app->state.Lavagna = whiteboard;
        click(QStringLiteral("CommandInsegnante"));
        auto* gate = window().findChild<TeacherGate*>(QStringLiteral("FormDomandaInsegnante"));
        ASSERT_NE(gate, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gate));
        expectNamed(QStringLiteral("FormDomandaInsegnante") + (whiteboard ? QStringLiteral(" (LIM)") : QString()));
        if (!whiteboard) {
            gate->reject();
            settle();
            continue;
        }
        auto* answer = gate->findChild<QLineEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(answer, nullptr);
        QTest::keyClicks(answer, QString::number(gate->expected()));
        QTest::keyClick(answer, Qt::Key_Return);
        settle();
        auto* teacher = window().findChild<QDialog*>(QStringLiteral("FormInsegnante"));
        ASSERT_NE(teacher, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(teacher));
        expectNamed(QStringLiteral("FormInsegnante"));
        teacher->reject();
        settle();
    }
    // The teacher's PIN, while the class diary is on, with and without its keys.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    app->settings = Settings(folder.filePath(QStringLiteral("Zelmora.conf")));
    ASSERT_TRUE(app->settings.storeValue(Settings::kDiario, true));
    ASSERT_TRUE(TeacherPin(app->settings, clock).choose(QStringLiteral("2468")));
    for (const bool whiteboard : {false, true}) {
        app->state.Lavagna = whiteboard;
        click(QStringLiteral("CommandInsegnante"));
        auto* pin = window().findChild<QDialog*>(QStringLiteral("FormPin"));
        ASSERT_NE(pin, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pin));
        expectNamed(QStringLiteral("FormPin") + (whiteboard ? QStringLiteral(" (LIM)") : QString()));
        pin->reject();
        settle();
    }
    app->state.Lavagna = false;
    app->nav().unload(QStringLiteral("FormMenu"));

    // With the class diary on: the pupils of today's class, and on the exercise pages, at the
    // whiteboard, the pupil practising in the corner.
    DiaryInTest diary(*app);
    diary.turnOn({QStringLiteral("Anna"), QStringLiteral("Bruno"), QStringLiteral("Carla")});
    for (const bool whiteboard : {false, true}) {
        app->state.Lavagna = whiteboard;
        open(QStringLiteral("FormChiSei"));
        expectNamed(QStringLiteral("FormChiSei") + (whiteboard ? QStringLiteral(" (LIM)") : QString()));
        app->nav().unload(QStringLiteral("FormChiSei"));
        settle();
        keepDrawing();
    }
    app->state.Lavagna = false;

    for (const bool whiteboard : {false, true}) {
        app->state.Lavagna = whiteboard;
        if (whiteboard) app->classDiary->choosePupil(diary.pupilIds[0]);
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

    std::cout << "AT-SPI: " << pages << " pages, " << controlsSeen << " controls, " << misnamedSeen
              << " without an Italian name" << std::endl;
    EXPECT_GE(pages, 2 + 3 + 2 * 27 + 5 + 1);
}

// The teacher's pages of the class diary, on a diary of the test's own: the classes and pupils,
// and the diary in each of its views. (A class called "1A" would read as an objectName: the
// test's class has a name in words.)
TEST_F(AccessibilityTreeTest, EveryControlOfTheDiaryPagesHasAnItalianName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    diary::Diary diary;
    ASSERT_EQ(diary.open(folder.filePath(QStringLiteral("diario.sqlite"))), diary::OpenStatus::Ok);
    const qint64 classId = diary.addClass(QStringLiteral("prima A")).id;
    const qint64 anna = diary.addPupil(classId, QStringLiteral("Anna"), 0).id;
    diary.addPupil(classId, QStringLiteral("Bruno"), 1);
    diary::Answer answer;
    answer.session = diary.startSession(anna);
    answer.exercise = QStringLiteral("Form21");
    answer.fact = QStringLiteral("8+5");
    ASSERT_FALSE(diary.record(answer).isEmpty());
    diary.flush();

    open(QStringLiteral("FormMenu"));
    auto* classe = new FormClasse(*top(), diary);
    classe->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(classe));
    expectNamed(QStringLiteral("FormClasse"));
    classe->reject();
    settle();
    auto* diario = new FormDiario(*top(), diary);
    diario->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(diario));
    for (const FormDiario::Vista vista :
         {FormDiario::Vista::Classe, FormDiario::Vista::Alunno, FormDiario::Vista::FattiClasse}) {
        diario->mostra(vista);
        expectNamed(QStringLiteral("FormDiario (%1)").arg(int(vista)));
    }
    diario->reject();
    settle();
    diary.close();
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
