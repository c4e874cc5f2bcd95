// SPDX-License-Identifier: GPL-3.0-or-later
// From the main menu to the voice: the time from the menu's call of Speaker::prepare() to the
// voice being ready (the moment the speaker button may show), with the voice module the program
// loads and a real speech server. Run it under scripts/with-speech, which starts a private one:
//   scripts/with-speech build/test/bench/zelmora_bench_voice
//   BM_MenuToVoice   one fresh module's voice per iteration (the module's file stays mapped, as
//                    in the program after its first sound); the label says whether it was found.
#include "ui/LazyMedia.h"
#include "ui/Speaker.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <string>

namespace {

using namespace zelmora;

constexpr int kGiveUpMs = 60000;

// Milliseconds from prepare() to the voice being ready, or a negative number when none came.
double menuToVoice()
{
    MediaModule module({QStringLiteral(ZELMORA_VOICE_MODULE)});
    LazySpeaker speaker(module);
    QEventLoop loop;
    QObject::connect(&speaker, &Speaker::availableChanged, &loop, [&loop](bool on) {
        if (on) loop.quit();
    });
    QTimer::singleShot(kGiveUpMs, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    speaker.prepare();
    loop.exec();
    return speaker.available() ? double(clock.nsecsElapsed()) / 1e6 : -1;
}

void BM_MenuToVoice(benchmark::State& state)
{
    for (auto _ : state) {
        const double ms = menuToVoice();
        if (ms < 0) {
            const char* why = std::getenv("ZELMORA_NO_SPEECH");
            state.SkipWithError(
                (std::string("no Italian voice within a minute: ") + (why ? why : "see scripts/with-speech")).c_str());
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

BENCHMARK(BM_MenuToVoice)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}   // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
