// Wall time of one frame while the network is busy, against the 16.7 ms of a 60 Hz
// frame: the campaign download manager fetching an 8 MB file, again and again, from a
// loopback server (its body streams in over many frames, 1 ms apart), and the remote configuration waiting on a server
// that never answers (the frames until its time-out). Each iteration is one frame of an
// application holding only that component; the counters give the median and the worst
// frame (and the 99th percentile). Run: hearts_bench_network.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "analytics/FirebaseRemoteConfigManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "xpromo/xPromoDownloadManager.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class Server {
public:
    Server() {
        _server.set_tcp_nodelay(true);
        _server.set_keep_alive_max_count(1);
        _server.Get("/files/big.bin", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(_big, "application/octet-stream");
        });
        _server.Get("/never", [this](const httplib::Request&, httplib::Response&) {
            std::unique_lock lock(_mutex);
            _released.wait(lock, [this] { return _stopping; });
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Server() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _released.notify_all();
        _server.stop();
        _thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    std::string _big = std::string(8 * 1024 * 1024, 'x');
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _stopping = false;
};

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void Report(benchmark::State& state, std::vector<double> frames) {
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames.empty() ? 0.0 : frames[frames.size() / 2];
    state.counters["p99_ms"] = frames.empty() ? 0.0 : frames[frames.size() * 99 / 100];
    state.counters["worst_ms"] = frames.empty() ? 0.0 : frames.back();
}

void BM_FrameWhileDownloading(benchmark::State& state) {
    platform::LogCapture quiet;
    Server server;
    platform::Application app;
    platform::Scene& scene = platform::SceneManager::CreateScene("Bench");
    auto& files = scene.CreateGameObject("Downloads").AddComponent<xPromoDownloadManager>();
    std::vector<double> frames;
    int downloads = 0;
    for (auto _ : state) {
        if (!files.IsBusy()) {
            state.PauseTiming();
            files.RemoveAllLocalFiles();
            files.StartDownload(server.Url("/files"), {"big.bin"});
            ++downloads;
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        app.Tick(kDt);
        frames.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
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
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app.Tick(kDt);
        frames.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    state.counters["timed_out"] = remote.OnLoad()->HasTimedOut() ? 1 : 0;
    Report(state, std::move(frames));
    unsetenv(FirebaseRemoteConfigManager::kUrlSetting);
}
// Six seconds of frames at 60 Hz and a few more: the time-out fires within the run.
BENCHMARK(BM_FrameWhileRemoteConfigurationWaits)->Iterations(400)->UseRealTime();

}  // namespace
