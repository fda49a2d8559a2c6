#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "app/MatchReport.h"
#include "app/SimArguments.h"
#include "app/SimRunner.h"
#include "platform/core/Log.h"

namespace {

SimRunner RunnerFor(bool trace) {
    // As hearts-sim runs unless --verbose.
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
    SimArguments arguments;
    arguments.human = SimHuman::Bot;
    arguments.trace = trace;
    return SimRunner(arguments);
}

// What hearts-sim --human bot --summary pays per match: the headless match and its
// recording from the bus.
void BM_SimMatch(benchmark::State& state) {
    const SimRunner runner = RunnerFor(false);
    std::uint32_t seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(runner.PlayMatch(seed++).score);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimMatch)->Unit(benchmark::kMicrosecond);

// A traced match written as its report line: the cost of the trace and the JSON.
void BM_SimMatchTracedReportLine(benchmark::State& state) {
    const SimRunner runner = RunnerFor(true);
    std::uint32_t seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(MatchReport::JsonLine(runner.PlayMatch(seed++)).size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimMatchTracedReportLine)->Unit(benchmark::kMicrosecond);

}  // namespace
