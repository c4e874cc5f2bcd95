// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the worksheet generators and of the line wrapping used for printing.
#include "random/Random.h"
#include "support/SeededRandom.h"
#include "worksheets/generators/LineWrap.h"
#include "worksheets/generators/SheetGenerators.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

using namespace zelmora;
using namespace zelmora::worksheets;

// Text like a typed-over worksheet: words of 1 to 12 letters, single and double blanks, and a
// line end every 40 to 160 characters.
std::string sampleText(std::size_t length)
{
    std::mt19937 engine(12345);
    const auto pick = [&engine](int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); };
    std::string text;
    text.reserve(length);
    std::size_t nextLineEnd = static_cast<std::size_t>(pick(40, 160));
    while (text.size() < length) {
        text.append(static_cast<std::size_t>(pick(1, 12)), static_cast<char>('a' + pick(0, 25)));
        text.append(static_cast<std::size_t>(pick(1, 2)), ' ');
        if (text.size() >= nextLineEnd) {
            text += "\r\n";
            nextLineEnd = text.size() + static_cast<std::size_t>(pick(40, 160));
        }
    }
    text.resize(length);
    return text;
}

void BM_SpezzaRighe(benchmark::State& state)
{
    const std::string text = sampleText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SpezzaRighe(text, 100));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_SpezzaRighe)->Arg(8000)->Arg(16000)->Arg(32000)->Arg(64000)->Complexity(benchmark::oN);

// The largest sheet the window offers: 25 rows of 6 columns (8 numbers a row for kind 14).
void BM_LargestSheet(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    SheetParams params;
    params.righe = 25;
    params.colonne = 6;
    params.quantiNumeri = 8;
    SeededRandom random(static_cast<std::uint32_t>(kind));
    std::size_t characters = 0;
    for (auto _ : state) {
        const Sheet sheet = generateSheet(kind, random, params);
        characters = sheet.testo.size() + sheet.correzione.size();
        benchmark::DoNotOptimize(sheet);
    }
    state.counters["chars"] = static_cast<double>(characters);
}

void registerLargestSheets(benchmark::internal::Benchmark* bench)
{
    bench->ArgName("kind");
    for (const int kind : sheetKinds()) bench->Arg(kind);
}
BENCHMARK(BM_LargestSheet)->Apply(registerLargestSheets);

}   // namespace
