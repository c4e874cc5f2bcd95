// SPDX-License-Identifier: GPL-3.0-or-later
// The summary of a visit after as many answers as the counters can count (32767), made and shown.
//
//   BM_SummaryText/<visit>   the record's whole summary, every question listed, and its page
//   BM_OpenSummary/<visit>   FormRiepilogo opened over Form21 and painted, then closed again
//
// Two visits: "spread", each question answered wrong once then right (16384 questions to list),
// and "stubborn", one question answered wrong 32767 times (one line of many answers).
#include "app/ScreenRegistry.h"
#include "base/App.h"
#include "base/MainWindow.h"
#include "exercises/AnswerRecord.h"
#include "exercises/ExerciseScreen.h"
#include "exercises/SummaryText.h"
#include "exercises/SummaryWindow.h"
#include "support/QuietSeams.h"
#include "support/SeededRandom.h"
#include "ui/Platform.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <memory>
#include <string>

namespace {

using namespace zelmora;

// Times two uses of one very long answer record: turning it into text and printed output, and
// opening the window that shows it. The text benchmark fills an AnswerRecord directly, while the
// window benchmark types answers into a live screen and lets the screen record them. Both fill the
// record before their timed loop starts. main creates the QApplication first, registers both
// benchmarks for both visits, and then runs them.
constexpr int kAnswers = 32767;

enum class Visit { Spread, Stubborn };

// In the spread visit two successive answers share a question: i = 26 and 27 both give question
// 13, "3 + 2 =" with solution 5, first wrong and then right. The count is odd, so the last
// question, 16383, gets only its wrong answer. The given text, i % 21, is filler; the right flag
// is passed separately and not worked out from it.
record::AnswerRecord pureVisit(Visit visit)
{
    record::AnswerRecord answers;
    for (int i = 0; i < kAnswers; ++i) {
        const int question = visit == Visit::Spread ? i / 2 : 0;
        const bool right = visit == Visit::Spread && i % 2 == 1;
        const std::string text = std::to_string(question % 10) + " + " + std::to_string(question % 11) + " =";
        answers.add(text, std::to_string(i % 21), right, std::to_string(question % 10 + question % 11));
    }
    return answers;
}

void BM_SummaryText(benchmark::State& state, Visit visit)
{
    const record::AnswerRecord answers = pureVisit(visit);
    for (auto _ : state) {
        const record::Summary summary = answers.summary();
        benchmark::DoNotOptimize(record::missedLines(summary));
        benchmark::DoNotOptimize(record::printedText("Riepilogo", summary));
    }
}

// The program with Form21 open in automatic mode, answered through its own protocol.
class Program {
public:
    // Window and screen are set up and all answers given here, so none of this is timed when the
    // object is built before the benchmark loop.
    explicit Program(Visit visit)
        : app_(quiet_.platform, screenRegistry(), QStringLiteral("/nonexistent/zelmora-bench-sounds"), [] {})
    {
        app_.state.AttendiBottone = false;
        app_.nav().window().resize(1920, 1080);
        app_.nav().window().show();
        screen_ = qobject_cast<ExerciseScreen*>(app_.nav().show(QStringLiteral("Form21")));
        auto* text1 = screen_->findChild<QLineEdit*>(QStringLiteral("Text1"));
        for (int i = 0; i < kAnswers; ++i) {
            const bool right = visit == Visit::Spread && i % 2 == 1;
            // expected() is read again for every answer, so the typed text follows the question
            // now on the screen; adding 1 makes it wrong.
            text1->setText(QString::number(screen_->expected() + (right ? 0 : 1)));
            right ? screen_->Giusto() : screen_->Sbagliato();
        }
        QCoreApplication::processEvents();
    }

    ExerciseScreen& screen() { return *screen_; }

private:
    // Order matters: quiet_ is built from random_ and app_ from quiet_.platform, and they are
    // destroyed in reverse.
    SeededRandom random_{20240611};
    QuietPlatform quiet_{random_};
    App app_;
    ExerciseScreen* screen_ = nullptr;
};

void BM_OpenSummary(benchmark::State& state, Visit visit)
{
    Program program(visit);
    // Unless right and wrong answers add up to 32767, the timing would describe a shorter visit,
    // so the benchmark stops with an error.
    if (program.screen().answerRecord().right() + program.screen().answerRecord().wrong() != std::size_t(kAnswers)) {
        state.SkipWithError("the screen did not record every answer");
        return;
    }
    for (auto _ : state) {
        program.screen().Riepilogo();
        auto* window = program.screen().findChild<SummaryWindow*>(QStringLiteral("FormRiepilogo"));
        if (!window) {
            state.SkipWithError("FormRiepilogo did not open");
            break;
        }
        // repaint() paints at once instead of queueing an update, which keeps the painting inside
        // the timed part.
        window->repaint();
        state.PauseTiming();
        window->reject();
        // processEvents() alone does not carry out deferred deletions. Sending them here keeps a
        // window closed through deleteLater() from being found by name in the next iteration.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

}   // namespace

int main(int argc, char** argv)
{
    // Qt reads this variable while QApplication is constructed, so it must be set before; a
    // platform chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    for (const auto& [name, visit] : {std::pair{"spread", Visit::Spread}, std::pair{"stubborn", Visit::Stubborn}}) {
        // A plain copy, since C++17 lambdas cannot capture a structured binding. They capture it
        // by value because they run after this loop has ended.
        const Visit v = visit;
        benchmark::RegisterBenchmark((std::string("BM_SummaryText/") + name).c_str(), [v](benchmark::State& s) {
            BM_SummaryText(s, v);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_OpenSummary/") + name).c_str(), [v](benchmark::State& s) {
            BM_OpenSummary(s, v);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
