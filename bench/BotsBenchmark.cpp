/*
 * Times the creation and removal of a seat's brain, and one trick decision by a brain that already
 * exists. Both benchmarks build an application, then a scene, then an object holding BotsConfig
 * before they ask for seat 0's tree. That set-up stays outside the timed loops, while the frame
 * ticks are inside them.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "ai/BotsConfig.h"
#include "ai/HeartsAIBrain.h"
#include "ai/HeartsAIBrainFactory.h"
#include "cards/Card.h"
#include "cards/CardStore.h"
#include "engine/RoundDescription.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace {

// What each simulated match pays four times: a seat's brain with its own tree.
void BM_CreateBrain(benchmark::State& state) {
    platform::Application app;
    platform::Scene& scene = platform::SceneManager::CreateScene("Bench");
    scene.CreateGameObject("Bots").AddComponent<BotsConfig>();
    for (auto _ : state) {
        platform::GameObject& seat = scene.CreateGameObject("Seat");
        benchmark::DoNotOptimize(&CreateHeartsAIBrain(seat, BotTreeForSeat(0)));
        platform::Destroy(seat);
        // The tick is timed too: an iteration pays for the seat, its brain, the destruction and
        // one zero-length frame.
        app.Tick(0.0f);
    }
}
BENCHMARK(BM_CreateBrain);

// One trick decision of the authored tree: following a club lead with a mixed hand.
void BM_TrickDecision(benchmark::State& state) {
    platform::Application app;
    platform::Scene& scene = platform::SceneManager::CreateScene("Bench");
    scene.CreateGameObject("Bots").AddComponent<BotsConfig>();
    HeartsAIBrain& brain = CreateHeartsAIBrain(scene.CreateGameObject("Seat"), BotTreeForSeat(0));
    CardStore store;
    // Against the nine played below, the three stays under while the jack and king would take the
    // lead.
    const CardList legal = {store.Create(Suit::Clubs, Rank::Three),
                            store.Create(Suit::Clubs, Rank::Jack),
                            store.Create(Suit::Clubs, Rank::King)};
    std::vector<BasePlayer*> nobody;
    RoundDescription round(nobody, 1, Suit::Clubs, Rank::Two);
    round.AddPlayedCard(store.Create(Suit::Clubs, Rank::Nine), nullptr);
    int answers = 0;
    for (auto _ : state) {
        // The hand and round are reused, so each iteration poses the same question.
        brain.ResolveTrick(legal, round, [&answers](const CardList&) { ++answers; });
        app.Tick(0.0f);
    }
    benchmark::DoNotOptimize(answers);
}
BENCHMARK(BM_TrickDecision);

}  // namespace
