/*
 * Times one dispatch on the shared event bus as the number of listeners grows. Subscribing happens
 * before the timed loop, and the bus is emptied before and after.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/ScoreTracking.h"

namespace {

// The cast is unchecked, so events bound to this handler must carry a ScoreTracking.
struct Tracker {
    int received = 0;
    void OnHearts(const void*, const IEventInfo* info) {
        received += static_cast<const ScoreTracking*>(info)->Amount;
    }
};

// One event with `listeners` subscribers among the other names of a match.
void BM_DispatchEvent(benchmark::State& state) {
    EventSystemHandler& bus = EventSystemHandler::Instance();
    bus.CleanAllEvents();
    std::vector<Tracker> trackers(static_cast<std::size_t>(state.range(0)));
    for (Tracker& tracker : trackers) {
        bus.SubscribeToEvent(EventsIDs::ON_OPPONENT_RECEIVE_HEARTS,
                             EventCallback::Bind<&Tracker::OnHearts>(&tracker));
        // With 4 trackers this adds 32 subscriptions under eight other names, beside the 4 being
        // dispatched to.
        for (int i = 0; i < 8; ++i) {
            bus.SubscribeToEvent("Other" + std::to_string(i),
                                 EventCallback::Bind<&Tracker::OnHearts>(&tracker));
        }
    }
    ScoreTracking info;
    info.Amount = 1;
    for (auto _ : state) {
        bus.DispatchEvent(EventsIDs::ON_OPPONENT_RECEIVE_HEARTS, &bus, &info);
    }
    benchmark::DoNotOptimize(trackers.front().received);
    // The bus outlives this function, so callbacks bound to the local trackers must go first.
    bus.CleanAllEvents();
}
BENCHMARK(BM_DispatchEvent)->Arg(4)->Arg(16)->Arg(64);

}  // namespace

