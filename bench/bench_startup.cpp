// SPDX-License-Identifier: GPL-3.0-or-later
// Time from process start to the first window painted: Zelmora's splash screen beside a minimal
// Qt Widgets window built the same way. Runs on the offscreen platform unless a display is set.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

void runToFirstPaint(benchmark::State& state, const char* program)
{
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    for (auto _ : state) {
        pid_t pid = 0;
        char* argv[] = {const_cast<char*>(program), nullptr};
        if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the probe");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the probe failed");
            return;
        }
    }
}

void BM_MinimalWindowToFirstPaint(benchmark::State& state)
{
    runToFirstPaint(state, ZELMORA_MINIMAL_PROBE);
}
void BM_ZelmoraSplashToFirstPaint(benchmark::State& state)
{
    runToFirstPaint(state, ZELMORA_STARTUP_PROBE);
}

BENCHMARK(BM_MinimalWindowToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(BM_ZelmoraSplashToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

}   // namespace

BENCHMARK_MAIN();
