// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the exercise screens, and the memory a long session keeps.
//
// The program runs here as it does for a pupil: the real App, navigator, pages and controls, on
// the offscreen platform (unless the caller chose another), in a 1280x800 window. Only the seams
// to the outside are replaced: a seeded random source, so every run draws the same exercises, and
// silent stand-ins for the sound player, the message boxes and the printer, written below.
//
//   BM_Tours            resident size (from /proc/self/statm) after 1 and after 20 tours of the
//                       27 exercise screens, each opened from the menu and left for the menu again
//   BM_OpenWarm/FormN   one screen shown and painted, with Qt's font cache warm
//   BM_OpenCold/FormN   the same with Qt's font cache emptied before each opening
#include "app/ScreenRegistry.h"
#include "base/App.h"
#include "base/MainWindow.h"
#include "base/Page.h"
#include "support/QuietSeams.h"
#include "support/SeededRandom.h"
#include "ui/Platform.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPixmapCache>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

using namespace zelmora;

// Counts the paint events of the whole program: a check that an opening really painted.
class PaintCounter final : public QObject {
public:
    long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

class Program {
public:
    Program() : app_(quiet_.platform, screenRegistry(), QStringLiteral("/nonexistent/zelmora-bench-sounds"), [] {})
    {
        app_.nav().window().resize(1280, 800);
        app_.nav().window().show();
        app_.nav().show(QStringLiteral("FormMenu"));
        settle();
    }

    Navigator& nav() { return app_.nav(); }

    // Runs the deletions asked for and every event pending, as the event loop would between
    // two clicks of the pupil.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Shows a screen and paints it: what the pupil waits for after a click on its menu button.
    void open(const QString& screen)
    {
        nav().show(screen);
        QCoreApplication::sendPostedEvents();
        nav().window().repaint();
    }

    // The menu's button does this: the screen comes up and the menu goes.
    void fromMenu(const QString& screen)
    {
        open(screen);
        nav().unload(QStringLiteral("FormMenu"));
        settle();
    }
    // The screen's "Esci" does this: back to the menu, the screen goes.
    void backToMenu(const QString& screen)
    {
        nav().show(QStringLiteral("FormMenu"));
        nav().unload(screen);
        settle();
    }

    void tour(const std::vector<QString>& screens)
    {
        for (const QString& screen : screens) {
            fromMenu(screen);
            backToMenu(screen);
        }
    }

private:
    SeededRandom random_{20240611};
    QuietPlatform quiet_{random_};
    App app_;
};

// The session the openings share; made at the first opening, after the tours are measured.
std::unique_ptr<Program> program;
PaintCounter* paintCounter = nullptr;

std::vector<QString> exerciseScreens()
{
    std::vector<QString> names;
    for (const ScreenRow& row : screenRegistry())
        if (row.menu) names.push_back(QString::fromLatin1(row.name));
    return names;
}

double residentMegabytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Empties Qt's font cache. Qt keeps one font engine (the opened font file at one pixel size, with
// its glyph cache) per font asked for, and drops the engines nobody used for a while; a screen
// opened after that builds every engine again. Adding or removing an application font is the
// public way to make Qt throw its engines away: the font database is invalidated, and with it the
// whole font cache. The family list the database then reads again from fontconfig is read here,
// outside the timing, since a running program never loses it. The pictures Qt keeps for drawing
// again (QPixmapCache) are dropped as well. False when no font could be added.
bool emptyFontCache()
{
    static const QByteArray fontData = [] {
        QFile file(QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const int id = QFontDatabase::addApplicationFontFromData(fontData);
    if (id < 0 || !QFontDatabase::removeApplicationFont(id)) return false;
    QPixmapCache::clear();
    (void)QFontDatabase::families();
    return true;
}

void BM_Tours(benchmark::State& state)
{
    const auto screens = exerciseScreens();
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Program>();
        const double atStart = residentMegabytes();
        state.ResumeTiming();
        session->tour(screens);
        state.PauseTiming();
        const double afterOne = residentMegabytes();
        state.ResumeTiming();
        for (int tour = 2; tour <= 20; ++tour) session->tour(screens);
        state.PauseTiming();
        const double afterTwenty = residentMegabytes();
        state.counters["rss_start_MB"] = atStart;
        state.counters["rss_1_tour_MB"] = afterOne;
        state.counters["rss_20_tours_MB"] = afterTwenty;
        state.counters["tours_2_to_20_MB"] = afterTwenty - afterOne;
        session.reset();
        Program::settle();
        state.ResumeTiming();
    }
}

void openScreen(benchmark::State& state, const QString& screen, bool cold)
{
    if (!program) program = std::make_unique<Program>();
    // Warm: the screen has been on show once, so every font it uses is in the cache.
    program->fromMenu(screen);
    program->backToMenu(screen);
    long paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold && !emptyFontCache()) {
            state.SkipWithError("cannot empty the font cache (Liberation Sans missing?)");
            break;
        }
        const long before = paintCounter->paints;
        state.ResumeTiming();
        program->open(screen);
        state.PauseTiming();
        paints += paintCounter->paints - before;
        program->nav().unload(QStringLiteral("FormMenu"));
        Program::settle();
        program->backToMenu(screen);
        state.ResumeTiming();
    }
    state.counters["paints"] = benchmark::Counter(static_cast<double>(paints), benchmark::Counter::kAvgIterations);
}

// The offscreen platform says this of every window shown; it would bury the figures.
QtMessageHandler qtHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    if (qtHandler)
        qtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}   // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(quietHandler);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    PaintCounter counter;
    paintCounter = &counter;
    application.installEventFilter(&counter);

    // First, so the figures are those of a session that has done nothing else.
    benchmark::RegisterBenchmark("BM_Tours", BM_Tours)->Unit(benchmark::kMillisecond)->Iterations(1);
    for (const QString& screen : exerciseScreens()) {
        const std::string name = screen.toStdString();
        benchmark::RegisterBenchmark(("BM_OpenWarm/" + name).c_str(), [screen](benchmark::State& s) {
            openScreen(s, screen, false);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_OpenCold/" + name).c_str(), [screen](benchmark::State& s) {
            openScreen(s, screen, true);
        })->Unit(benchmark::kMillisecond);
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program.reset();
    Program::settle();
    return 0;
}
