// CPU time of one frame at the table, drawn by the software renderer: a whole match
// autoplayed by the first-card policy (seed 1), each frame stepped at 1/60 s and timed on
// this thread. Counters give the median over the frames in which a card flies (a card's
// transform is tweening: the deal, passes, plays, a trick's collection, the fan closing
// up) and over all frames. Run: hearts_bench_table (the dummy video driver is set here).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/hearts/HeartsApp.h"
#include "platform/core/FindObjects.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "table/cards/UICard.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
// Well past the default match's length: a match that never ends still stops.
constexpr int kMaxFrames = 30000;

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool ACardFlies() {
    const auto cards = platform::FindObjectsOfType<UICard>();
    return std::any_of(cards.begin(), cards.end(), [](const UICard* card) {
        return platform::Tweens::IsTweening(card->transform());
    });
}

// Arguments: width, height.
void TableFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
    std::vector<double> flying;
    std::vector<double> all;
    int drawn = 0;
    for (auto _ : state) {
        HeartsArguments arguments;
        arguments.headless = true;
        arguments.width = static_cast<int>(state.range(0));
        arguments.height = static_cast<int>(state.range(1));
        arguments.dt = kDt;
        arguments.seed = 1;
        arguments.autoplay = SimHuman::First;
        HeartsApp app(arguments);
        app.DrawHeadlessFrames();
        if (!app.Start()) {
            state.SkipWithError("no window or no match");
            return;
        }
        flying.clear();
        all.clear();
        drawn = 0;
        for (int frame = 0; frame < kMaxFrames && !app.autoplayFinished(); ++frame) {
            // A card flies in this frame when its tween runs at the frame's start or end.
            bool flies = ACardFlies();
            const double start = ThreadCpuMilliseconds();
            app.Step(kDt);
            const double spent = ThreadCpuMilliseconds() - start;
            flies = flies || ACardFlies();
            all.push_back(spent);
            if (flies)
                flying.push_back(spent);
            drawn += app.drewLastFrame() ? 1 : 0;
        }
        if (!app.autoplayFinished())
            state.SkipWithError("the match did not end");
    }
    state.counters["flying_median_ms"] = Median(flying);
    state.counters["all_median_ms"] = Median(all);
    state.counters["flying_frames"] = static_cast<double>(flying.size());
    state.counters["frames"] = static_cast<double>(all.size());
    state.counters["drawn_frames"] = drawn;
}

BENCHMARK(TableFrame)
    ->ArgNames({"width", "height"})
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
