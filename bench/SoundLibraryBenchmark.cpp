// Start-up cost of the game's synthesised sounds: every clip rendered at the mixer's rate.
#include <benchmark/benchmark.h>

#include "platform/audio/Synth.h"
#include "services/SoundLibrary.h"

namespace {

void BM_RenderEverySoundLibraryClip(benchmark::State& state) {
    const auto clips = SoundLibrary::Clips();
    for (auto _ : state) {
        for (const platform::SynthClip& clip : clips)
            benchmark::DoNotOptimize(platform::Synth::Render(clip.sound, 44100));
    }
}
BENCHMARK(BM_RenderEverySoundLibraryClip)->Unit(benchmark::kMillisecond);

}  // namespace
