// SPDX-License-Identifier: GPL-3.0-or-later
// Time from process start to the first window painted on a real X server: Zelmora's splash screen
// beside a minimal Qt Widgets window built the same way, run in turns (bare, Zelmora, Zelmora,
// bare, ...) so that both see the same machine load. Where no display is set, an Xvfb of our own is
// started for the run. The probes write one byte to a pipe once their window is painted and
// flushed; the clock stops there, before the probe tears itself down.
//
//   BM_FirstPaint   real time: Zelmora's median; counters: both medians and their ratio
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// An Xvfb of the benchmark's own, stopped at exit.
class OwnXServer {
public:
    bool start()
    {
        int fds[2];
        if (pipe(fds) != 0) return false;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen",  "0",
                              "1920x1080x24", "-nolisten",  "tcp",      "-noreset", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const int failed = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (failed != 0) {
            close(fds[0]);
            return false;
        }
        // Xvfb writes its display number once it accepts clients, then a new line in a write of
        // its own: the pipe stays open for it as long as the server runs.
        told_ = fds[0];
        char number[16] = {};
        pollfd ready{told_, POLLIN, 0};
        if (poll(&ready, 1, 30000) != 1 || read(told_, number, sizeof number - 1) <= 0) return false;
        display_ = ":" + std::string(number, std::strcspn(number, "\n"));
        return true;
    }
    const std::string& display() const { return display_; }
    ~OwnXServer()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (told_ >= 0) close(told_);
    }

private:
    pid_t pid_ = 0;
    int told_ = -1;
    std::string display_;
};

OwnXServer ownServer;

// Milliseconds from spawning `program` to its byte on the pipe; negative when it failed.
double msToFirstPaint(const char* program)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    // The write end goes to the probe under a fixed number, without the close-on-exec flag.
    constexpr int kChildFd = 9;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kChildFd);
    setenv("ZELMORA_PAINT_FD", std::to_string(kChildFd).c_str(), 1);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    const int failed = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    double ms = -1;
    if (failed == 0) {
        char seen = 0;
        if (read(fds[0], &seen, 1) == 1) ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ms = -1;
    }
    close(fds[0]);
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

void BM_FirstPaint(benchmark::State& state)
{
    std::vector<double> bare;
    std::vector<double> zelmora;
    bool bareFirst = true;
    for (auto _ : state) {
        // Turns alternate, so neither program always runs on a machine the other just warmed.
        double times[2];
        const char* order[2] = {ZELMORA_MINIMAL_PROBE, ZELMORA_STARTUP_PROBE};
        if (!bareFirst) std::swap(order[0], order[1]);
        for (int k = 0; k < 2; ++k) times[k] = msToFirstPaint(order[k]);
        const double bareMs = bareFirst ? times[0] : times[1];
        const double zelmoraMs = bareFirst ? times[1] : times[0];
        bareFirst = !bareFirst;
        if (bareMs < 0 || zelmoraMs < 0) {
            state.SkipWithError("a probe failed to paint");
            return;
        }
        bare.push_back(bareMs);
        zelmora.push_back(zelmoraMs);
        state.SetIterationTime(zelmoraMs / 1000.0);
    }
    const double bareMedian = median(bare);
    const double zelmoraMedian = median(zelmora);
    state.counters["bare_median_ms"] = bareMedian;
    state.counters["zelmora_median_ms"] = zelmoraMedian;
    state.counters["zelmora_over_bare"] = bareMedian > 0 ? zelmoraMedian / bareMedian : 0;
    state.SetLabel(std::string("display ") + std::getenv("DISPLAY"));
}

BENCHMARK(BM_FirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

}   // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) {
        if (!ownServer.start()) {
            std::fprintf(stderr, "no DISPLAY and no Xvfb could be started\n");
            return 1;
        }
        setenv("DISPLAY", ownServer.display().c_str(), 1);
    }
    // A real X server: the probes use the xcb platform, whatever the caller's environment says.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
