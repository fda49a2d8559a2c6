/*
 * Times whole matches played without a display, including the construction of the tournament
 * service and the match.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/headless/HeadlessMatch.h"
#include "engine/EventSystemHandler.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentServiceScope.h"

namespace {

// One default match, seed after seed, with the human played by the bots' tree.
void BM_HeadlessMatchBotPolicy(benchmark::State& state) {
    std::uint32_t seed = 1;
    for (auto _ : state) {
        LocalTournamentService service(seed);
        const TournamentServiceScope scope(service);
        HeadlessMatch::Setup setup;
        // The service above took the same value before this increment, so the first iteration uses
        // 1 for both and the second uses 2.
        setup.matchSeed = seed++;
        setup.humanPolicy = [](const HumanSeat& seat) { return MakeBotPolicy(seat.brain); };
        HeadlessMatch match(std::move(setup));
        match.Run();
        benchmark::DoNotOptimize(match.DrawCount());
    }
    // One item is one match, so the rate reads as matches per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeadlessMatchBotPolicy)->Unit(benchmark::kMicrosecond);

}  // namespace
