// CPU time of one frame of the table preview drawn by the software renderer: the median
// over 600 frames, while a card is dragged in circles over the fan and while the table
// is still. Run: hearts_bench_preview (the dummy video driver is set here).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "app/hearts/HeartsApp.h"
#include "platform/ui/EventSystem.h"

namespace {

constexpr int kFrames = 600;
constexpr float kDt = 1.0f / 60.0f;

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Arguments: width, height, moving (1) or still (0).
void PreviewFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeartsArguments arguments;
    arguments.headless = true;
    arguments.width = static_cast<int>(state.range(0));
    arguments.height = static_cast<int>(state.range(1));
    const bool moving = state.range(2) != 0;
    HeartsApp app(arguments);
    if (!app.Start()) {
        state.SkipWithError("no window");
        return;
    }
    // Let the deal settle.
    for (int frame = 0; frame < 120; ++frame)
        app.Step(kDt);

    platform::PointerInput& pointer = platform::EventSystem::Current().input();
    // A point on the middle of the fan (screen points are y up).
    const float width = static_cast<float>(arguments.width);
    const float height = static_cast<float>(arguments.height);
    const platform::Vector2 grab{width * 0.5f, height * 0.12f};
    int drawn = 0;
    std::vector<double> times;
    times.reserve(kFrames);
    for (auto _ : state) {
        times.clear();
        drawn = 0;
        if (moving) {
            pointer.position = grab;
            pointer.pressed = true;
            pointer.pressBegan = true;
        }
        for (int frame = 0; frame < kFrames; ++frame) {
            if (moving) {
                const float angle = 2.0f * std::numbers::pi_v<float> * frame / 120.0f;
                pointer.position = {grab.x + width * 0.25f * std::sin(angle),
                                    grab.y + height * 0.2f * (1.0f - std::cos(angle))};
            }
            const double start = ThreadCpuMilliseconds();
            app.Step(kDt);
            times.push_back(ThreadCpuMilliseconds() - start);
            drawn += app.drewLastFrame() ? 1 : 0;
        }
        pointer.pressed = false;
        app.Step(kDt);
    }
    state.counters["median_ms"] = Median(times);
    state.counters["drawn_frames"] = drawn;
}

BENCHMARK(PreviewFrame)
    ->ArgNames({"width", "height", "moving"})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 1})
    ->Args({540, 960, 0})
    ->Args({1080, 1920, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
