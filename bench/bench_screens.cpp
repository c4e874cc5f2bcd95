// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the exercise screens, and the memory a long session keeps.
//
// The program runs here as it does for a pupil: the real App, navigator, pages and controls, on
// the offscreen platform (unless the caller chose another), in a 1280x800 window. Only the seams
// to the outside are replaced: a seeded random source, so every run draws the same exercises, and
// silent stand-ins for the sound player, the message boxes and the printer. The voice is the real
// one where asked for (run under scripts/with-speech for a speech server of its own).
//
//   BM_Memory/quiet     a fresh session in a process of its own, beside a bare Qt window (the
//   BM_Memory/voice     minimal probe) on the same platform: resident and private size after 1
//                       and 20 tours of the 27 exercise screens, each opened from the menu and left
//                       for the menu again, and the growth of the resident size per visit over
//                       1000 visits after the hundredth (least squares). The voice variant loads
//                       the voice module and reads every question aloud; its label says
//                       whether the voice was there.
//   BM_OpenWarm/FormN   one screen shown and painted, with Qt's font cache warm
//   BM_OpenCold/FormN   the same after a pause: what Qt's cache timers do to an idle program,
//                       done at once (see pauseLikeAClassroom)
#include "app/ScreenRegistry.h"
#include "base/App.h"
#include "base/MainWindow.h"
#include "base/Page.h"
#include "support/QuietSeams.h"
#include "support/SeededRandom.h"
#include "ui/LazyMedia.h"
#include "ui/Platform.h"

#include "ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmapCache>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Qt's font cache: one font engine (the opened font file at one pixel size, with its glyph cache)
// per font asked for. Its timer drops what nobody holds; these two of its functions are exported
// (as private API) and declared here, as nothing public reaches them.
QT_BEGIN_NAMESPACE
class QFontCache {
public:
    static QFontCache* instance();
    void decreaseCache();
};
QT_END_NAMESPACE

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

// The real voice, from the voice module beside the benchmark, or none.
class Voice {
public:
    explicit Voice(bool wanted)
    {
        if (!wanted) return;
        speaker_ = std::make_unique<LazySpeaker>(module_);
        speaker_->prepare();
        // The module loads a moment after prepare(); the engine then looks for an Italian voice.
        QElapsedTimer waited;
        waited.start();
        while (!speaker_->available() && waited.elapsed() < 15000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    Speaker& speaker() { return speaker_ ? static_cast<Speaker&>(*speaker_) : Speaker::none(); }
    bool loaded() const { return speaker_ && speaker_->available(); }

private:
    MediaModule module_{MediaModule::voicePaths()};
    std::unique_ptr<LazySpeaker> speaker_;
};

class Program {
public:
    explicit Program(bool voice = false)
        : voice_(voice),
          platform_{random_, sound_, dialogs_, printer_, voice_.speaker()},
          app_(platform_, screenRegistry(), QStringLiteral("/nonexistent/zelmora-bench-sounds"), [] {})
    {
        app_.state.Voce = voice_.loaded();
        app_.warmUp().enable();   // as the program does
        app_.nav().window().resize(1280, 800);
        app_.nav().window().show();
        app_.nav().show(QStringLiteral("FormMenu"));
        settle();
        // A pupil takes a moment to choose a screen: long enough for the warm-up behind the menu.
        // Under callgrind that takes minutes; the limit only stops a warm-up that never ends.
        QElapsedTimer waited;
        waited.start();
        while (!app_.warmUp().done() && waited.elapsed() < 15 * 60 * 1000) QCoreApplication::processEvents();
    }

    Navigator& nav() { return app_.nav(); }
    int screensWarmed() { return app_.warmUp().screensWarmed(); }
    bool voiceLoaded() const { return voice_.loaded(); }

    // Runs the deletions asked for and every event pending, as the event loop would between
    // two clicks of the pupil.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Shows a screen and paints it: what the pupil waits for after a click on its menu button. A
    // function of its own, so that callgrind can count the instructions of an opening alone
    // (bench/openings-callgrind).
    [[gnu::noinline]] void open(const QString& screen)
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
    void visit(const QString& screen)
    {
        fromMenu(screen);
        backToMenu(screen);
    }

private:
    SeededRandom random_{20240611};
    SilentSound sound_;
    DismissingDialogs dialogs_;
    NoPrinter printer_;
    Voice voice_;
    Platform platform_;
    App app_;
};

// The session the openings share; made at the first opening.
std::unique_ptr<Program> program;
PaintCounter* paintCounter = nullptr;
const char* self = nullptr;

std::vector<QString> exerciseScreens()
{
    std::vector<QString> names;
    for (const ScreenRow& row : screenRegistry())
        if (row.menu) names.push_back(QString::fromLatin1(row.name));
    return names;
}

// What a pause of some minutes does to an idle program, done at once. Qt's font cache runs a
// timer (every 10 s, then every 5 min) while it holds more than its floor of 4 MB; each tick drops
// every cached font nobody holds a QFont of, and halves the room left for the engines nobody uses,
// dropping the oldest. Sixty-four ticks take it as far as a pause ever does. Qt's picture cache
// (the bevels of the buttons) loses a quarter every 30 s of a pause: after minutes, nearly all.
void pauseLikeAClassroom()
{
    for (int tick = 0; tick < 64; ++tick) QFontCache::instance()->decreaseCache();
    QPixmapCache::clear();
}

// --- memory: a child process per session ---------------------------------------------------------

constexpr int kVisits = 1100;
constexpr int kSlopeFrom = 100;

// Runs in the child: one session, its figures printed as "name value" lines.
int runSession(bool voice)
{
    Program session(voice);
    const auto screens = exerciseScreens();
    const int tour = static_cast<int>(screens.size());
    const ProcessMemory atStart = ProcessMemory::now();
    std::printf("voice_loaded %d\n", session.voiceLoaded() ? 1 : 0);
    std::printf("rss_start_MB %.3f\nprivate_start_MB %.3f\n", atStart.residentMB, atStart.privateMB);
    // Least squares over (visit, resident KB) from the hundredth visit on.
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int visit = 1; visit <= kVisits; ++visit) {
        session.visit(screens[(visit - 1) % tour]);
        if (visit == tour || visit == 20 * tour) {
            const ProcessMemory m = ProcessMemory::now();
            const int tours = visit / tour;
            std::printf("rss_%d_tours_MB %.3f\nprivate_%d_tours_MB %.3f\n", tours, m.residentMB, tours, m.privateMB);
        }
        if (visit >= kSlopeFrom) {
            const double kb = ProcessMemory::now().residentMB * 1024.0;
            n += 1;
            sx += visit;
            sy += kb;
            sxx += double(visit) * visit;
            sxy += visit * kb;
        }
    }
    std::printf("rss_KB_per_visit %.4f\n", (n * sxy - sx * sy) / (n * sxx - sx * sx));
    std::printf("rss_end_MB %.3f\n", ProcessMemory::now().residentMB);
    std::fflush(stdout);
    return 0;
}

// Runs a program and reads the "name value" lines it prints.
std::map<std::string, double> figuresOf(const std::string& command)
{
    std::map<std::string, double> figures;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return figures;
    char name[64];
    double value = 0;
    char line[256];
    while (std::fgets(line, sizeof line, out))
        if (std::sscanf(line, "%63s %lf", name, &value) == 2) figures[name] = value;
    if (pclose(out) != 0) figures.clear();
    return figures;
}

void BM_Memory(benchmark::State& state, bool voice)
{
    for (auto _ : state) {
        const auto bare = figuresOf(std::string(ZELMORA_MINIMAL_PROBE) + " --memory");
        const auto session = figuresOf(std::string(self) + (voice ? " --session=voice" : " --session=quiet"));
        if (bare.empty() || session.empty()) {
            state.SkipWithError("a child process failed");
            return;
        }
        for (const auto& [name, value] : session) state.counters[name] = value;
        state.counters["bare_rss_MB"] = bare.at("rss_MB");
        state.counters["bare_private_MB"] = bare.at("private_MB");
        for (const char* tours : {"1", "20"}) {
            const std::string t(tours);
            state.counters["rss_" + t + "_tours_x_bare"] = session.at("rss_" + t + "_tours_MB") / bare.at("rss_MB");
            state.counters["private_" + t + "_tours_x_bare"] =
                session.at("private_" + t + "_tours_MB") / bare.at("private_MB");
        }
        if (voice) {
            if (session.at("voice_loaded") != 0)
                state.SetLabel("voice loaded");
            else
                state.SetLabel(std::string("voice missing: ")
                               + (std::getenv("ZELMORA_NO_SPEECH")
                                      ? std::getenv("ZELMORA_NO_SPEECH")
                                      : "no speech server answered (see scripts/with-speech)"));
        }
    }
}

// --- opening one screen, warm and cold ------------------------------------------------------------

void openScreen(benchmark::State& state, const QString& screen, bool cold)
{
    if (!program) program = std::make_unique<Program>();
    // Warm: the screen has been on show once, so every font it uses is in the cache.
    program->visit(screen);
    long paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) pauseLikeAClassroom();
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
    // Every screen, unless the warm-up was cut short: then the openings after a pause are not the
    // program's.
    state.counters["screens_warmed"] = program->screensWarmed();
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
    self = argv[0];
    QApplication application(argc, argv);
    if (argc == 2 && std::strncmp(argv[1], "--session=", 10) == 0)
        return runSession(std::strcmp(argv[1] + 10, "voice") == 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    PaintCounter counter;
    paintCounter = &counter;
    application.installEventFilter(&counter);

    for (const bool voice : {false, true})
        benchmark::RegisterBenchmark(voice ? "BM_Memory/voice" : "BM_Memory/quiet",
                                     [voice](benchmark::State& s) { BM_Memory(s, voice); })
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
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
