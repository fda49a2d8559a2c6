// Wall time of one frame while the network is busy, against the 16.7 ms of a 60 Hz
// frame: the campaign download manager fetching an 8 MB file, again and again, from a
// loopback server (its body streams in over many frames, 1 ms apart), and the remote configuration waiting on a server
// that never answers (the frames until its time-out). Each iteration is one frame of an
// application holding only that component; the counters give the median and the worst
// frame (and the 99th percentile), in wall time and in this thread's CPU time.
// Run: hearts_bench_network.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "analytics/FirebaseRemoteConfigManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "support/LoopbackHttpServer.h"
#include "xpromo/xPromoDownloadManager.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The test suites' loopback server, with a large file and a request that never ends.
class Server {
public:
    Server() {
        _server.Routes().Get("/files/big.bin", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(_big, "application/octet-stream");
        });
        _server.Routes().Get("/never", [this](const httplib::Request&, httplib::Response&) {
            _server.HoldUntilShutdown();
        });
        _server.Start();
    }
    std::string Url(const std::string& path) const { return _server.Url(path); }

private:
    std::string _big = std::string(8 * 1024 * 1024, 'x');
    LoopbackHttpServer _server;
};

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct FrameTimes {
    std::vector<double> wall;
    // This thread's CPU time: the worst wall times on a busy machine are other
    // processes' turns, not the frame's own work.
    std::vector<double> cpu;
};

// Steps one frame and records how long it took.
void TimedTick(platform::Application& app, FrameTimes& times) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMilliseconds();
    app.Tick(kDt);
    times.cpu.push_back(ThreadCpuMilliseconds() - cpuStart);
    times.wall.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void Report(benchmark::State& state, FrameTimes times) {
    for (auto* frames : {&times.wall, &times.cpu}) {
        std::sort(frames->begin(), frames->end());
        if (frames->empty())
            frames->push_back(0.0);
    }
    state.counters["median_ms"] = times.wall[times.wall.size() / 2];
    state.counters["p99_ms"] = times.wall[times.wall.size() * 99 / 100];
    state.counters["worst_ms"] = times.wall.back();
    state.counters["worst_cpu_ms"] = times.cpu.back();
}

void BM_FrameWhileDownloading(benchmark::State& state) {
    platform::LogCapture quiet;
    Server server;
    platform::Application app;
    platform::Scene& scene = platform::SceneManager::CreateScene("Bench");
    auto& files = scene.CreateGameObject("Downloads").AddComponent<xPromoDownloadManager>();
    FrameTimes frames;
    int downloads = 0;
    for (auto _ : state) {
        if (!files.IsBusy()) {
            state.PauseTiming();
            files.RemoveAllLocalFiles();
            files.StartDownload(server.Url("/files"), {"big.bin"});
            ++downloads;
            state.ResumeTiming();
        }
        TimedTick(app, frames);
        // The time between frames, in which the body streams in.
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        state.ResumeTiming();
    }
    state.counters["downloads"] = static_cast<double>(downloads);
    Report(state, std::move(frames));
    files.RemoveAllLocalFiles();
}
BENCHMARK(BM_FrameWhileDownloading)->Iterations(4000)->UseRealTime();

void BM_FrameWhileRemoteConfigurationWaits(benchmark::State& state) {
    platform::LogCapture quiet;
    Server server;
    setenv(FirebaseRemoteConfigManager::kUrlSetting, server.Url("/never").c_str(), 1);
    platform::Application app;
    platform::Scene& scene = platform::SceneManager::CreateScene("Bench");
    auto& remote = scene.CreateGameObject("Remote").AddComponent<FirebaseRemoteConfigManager>();
    FrameTimes frames;
    for (auto _ : state)
        TimedTick(app, frames);
    state.counters["timed_out"] = remote.OnLoad()->HasTimedOut() ? 1 : 0;
    Report(state, std::move(frames));
    unsetenv(FirebaseRemoteConfigManager::kUrlSetting);
}
// Six seconds of frames at 60 Hz and a few more: the time-out fires within the run.
BENCHMARK(BM_FrameWhileRemoteConfigurationWaits)->Iterations(400)->UseRealTime();

}  // namespace
