// CPU time of one frame at the table, drawn by the software renderer: a whole match
// autoplayed by the first-card policy (seed 1), each frame stepped at 1/60 s and timed on
// this thread. Counters give the median over the frames in which a card flies (a card's
// transform is tweening: the deal, passes, plays, a trick's collection, the fan closing
// up), over the frames in which a bot's portrait changes its face (a blink opening or
// closing its eyes), over the frames in which an event effect shows (the broken hearts,
// the moon) or a tutorial (an in-game panel, the first match's how-to-play pages), and
// over all frames. LocationLoad times the frames from the match's
// start until the table is dressed in its location: the location scene, its deck, the
// match scene with its table and the three portraits, their pictures drawn from the
// assets; one run per location (the tournament's location override).
// Run: hearts_bench_table (the dummy video driver is set here).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/hearts/HeartsApp.h"
#include "platform/core/FindObjects.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "table/cards/UICard.h"
#include "table/characters/BotCharacterAnimator.h"
#include "table/effects/BrokenHeartsPanel.h"
#include "table/effects/ShootingToTheMoonPanel.h"
#include "table/locations/LocationController.h"
#include "table/tutorials/HowToPlayManager.h"
#include "table/tutorials/InGameFtueManager.h"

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

// The faces the portraits show, in creation order.
std::vector<CharacterExpression> Faces() {
    std::vector<CharacterExpression> faces;
    for (const BotCharacterAnimator* animator : platform::FindObjectsOfType<BotCharacterAnimator>())
        faces.push_back(animator->expression());
    return faces;
}

bool ACardFlies() {
    const auto cards = platform::FindObjectsOfType<UICard>();
    return std::any_of(cards.begin(), cards.end(), [](const UICard* card) {
        return platform::Tweens::IsTweening(card->transform());
    });
}

bool AnEffectShows() {
    return platform::FindObjectOfType<BrokenHeartsPanel>() != nullptr ||
           platform::FindObjectOfType<ShootingToTheMoonPanel>() != nullptr;
}

bool ATutorialShows() {
    const HowToPlayManager* pages = HowToPlayManager::Instance();
    return (pages != nullptr && pages->isDisplayed()) ||
           (InGameFtueManager::IsAvailable() && InGameFtueManager::Instance()->AnyActive());
}

// A headless match of seed 1 autoplayed by the first-card policy, at the size the
// benchmark's first two arguments give.
HeartsArguments AutoplayArguments(const benchmark::State& state) {
    HeartsArguments arguments;
    arguments.headless = true;
    arguments.width = static_cast<int>(state.range(0));
    arguments.height = static_cast<int>(state.range(1));
    arguments.dt = kDt;
    arguments.seed = 1;
    arguments.autoplay = SimHuman::First;
    return arguments;
}

// Arguments: width, height.
void TableFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
    std::vector<double> flying;
    std::vector<double> blinking;
    std::vector<double> effects;
    std::vector<double> tutorials;
    std::vector<double> all;
    int drawn = 0;
    for (auto _ : state) {
        HeartsApp app(AutoplayArguments(state));
        app.DrawHeadlessFrames();
        if (!app.Start()) {
            state.SkipWithError("no window or no match");
            return;
        }
        flying.clear();
        blinking.clear();
        effects.clear();
        tutorials.clear();
        all.clear();
        drawn = 0;
        for (int frame = 0; frame < kMaxFrames && !app.autoplayFinished(); ++frame) {
            // A card flies in this frame when its tween runs at the frame's start or end.
            bool flies = ACardFlies();
            const bool effect = AnEffectShows();
            const bool tutorial = ATutorialShows();
            const std::vector<CharacterExpression> faces = Faces();
            const double start = ThreadCpuMilliseconds();
            app.Step(kDt);
            const double spent = ThreadCpuMilliseconds() - start;
            flies = flies || ACardFlies();
            all.push_back(spent);
            if (flies)
                flying.push_back(spent);
            if (effect)
                effects.push_back(spent);
            if (tutorial)
                tutorials.push_back(spent);
            // A portrait made in this frame is the load's, not a blink.
            if (const std::vector<CharacterExpression> now = Faces();
                now.size() == faces.size() && now != faces)
                blinking.push_back(spent);
            drawn += app.drewLastFrame() ? 1 : 0;
        }
        if (!app.autoplayFinished())
            state.SkipWithError("the match did not end");
    }
    state.counters["flying_median_ms"] = Median(flying);
    state.counters["blinking_median_ms"] = Median(blinking);
    state.counters["blinking_frames"] = static_cast<double>(blinking.size());
    state.counters["effect_median_ms"] = Median(effects);
    state.counters["effect_frames"] = static_cast<double>(effects.size());
    state.counters["tutorial_median_ms"] = Median(tutorials);
    state.counters["tutorial_frames"] = static_cast<double>(tutorials.size());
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

// Arguments: width, height, location id.
void LocationLoad(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
    double loading = 0.0;
    int frames = 0;
    for (auto _ : state) {
        HeartsArguments arguments = AutoplayArguments(state);
        arguments.params = {{"location_override", std::to_string(state.range(2))}};
        HeartsApp app(arguments);
        if (!app.Start()) {
            state.SkipWithError("no window or no match");
            return;
        }
        loading = 0.0;
        frames = 0;
        const auto dressed = [] {
            const LocationController* location = platform::FindObjectOfType<LocationController>();
            return location != nullptr && location->levelAssetsUpdated();
        };
        for (; frames < kMaxFrames && !dressed(); ++frames) {
            const double start = ThreadCpuMilliseconds();
            app.Step(kDt);
            loading += ThreadCpuMilliseconds() - start;
        }
        if (!dressed())
            state.SkipWithError("the table never took its location");
    }
    state.counters["load_ms"] = loading;
    state.counters["frames"] = frames;
}

BENCHMARK(LocationLoad)
    ->ArgNames({"width", "height", "location"})
    ->ArgsProduct({{540}, {960}, {1, 2, 3, 4, 5, 6, 7}})
    ->Args({1080, 1920, 6})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
