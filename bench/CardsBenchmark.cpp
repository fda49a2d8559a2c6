/*
 * Times shuffling a deck alone, then shuffling it and dealing four hands. Both loops reuse one
 * ShuffleBench, so building the ordered deck is not timed.
 */
#include <benchmark/benchmark.h>

#include "cards/BlockDealer.h"
#include "cards/CardStore.h"
#include "cards/DeckBuilder.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentServiceScope.h"

namespace {

// One match's worth of set-up: a full deck drawn from the local tournament service.
struct ShuffleBench {
    // Member order matters: the scope refers to the service and the builder to the store, so each
    // is constructed after, and destroyed before, what it refers to.
    LocalTournamentService service{1};
    TournamentServiceScope scope{service};
    CardStore store;
    DeckBuilder builder{store};

    ShuffleBench() { builder.CreateNewOrderedDeck(0, {}); }
};

void BM_ShuffleDeck(benchmark::State& state) {
    ShuffleBench bench;
    for (auto _ : state) {
        bench.builder.ShuffleDeck();
        benchmark::DoNotOptimize(bench.builder.Deck().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ShuffleDeck);

void BM_ShuffleAndDealFourHands(benchmark::State& state) {
    ShuffleBench bench;
    for (auto _ : state) {
        bench.builder.ShuffleDeck();
        auto hands = BlockDealer::Deal(bench.builder.Deck(), 4);
        benchmark::DoNotOptimize(hands.data());
    }
}
BENCHMARK(BM_ShuffleAndDealFourHands);

}  // namespace
