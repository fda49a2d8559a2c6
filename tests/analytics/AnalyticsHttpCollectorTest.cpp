/*
 * Runs the HTTP collector backend against a real server on the loopback address and checks how its
 * queue behaves on success, failure, restart, damage and overflow. An event goes from
 * SendCustomEvent into the queue and its file; repeated Update calls then post the queue as a
 * batch, and a success removes it from both. Retry pauses are measured on the fixture's clock,
 * which moves when a test changes it, while the network runs in real time and has to be polled.
 */
#include "analytics/AnalyticsHttpCollector.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "analytics/AnalyticsBackendFactory.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "support/LoopbackHttpServer.h"
#include "support/WebPolling.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

// One integer variable named n, which the test server reads back to tell the events apart and
// check their order.
std::vector<AnalyticsVar> Vars(int n) {
    return {{"n", AnalyticsVarDataType::Int, n}};
}

// A collector that fails the first `failures` posts with a 503, then takes them all.
class Collector {
public:
    explicit Collector(int failures) : _failuresLeft(failures) {
        // The handler runs on the server's thread while the test polls, so it and the getters take
        // the same lock. A refused request is counted too, but returns before its events are
        // recorded.
        server.Routes().Post("/events", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(_mutex);
            ++_posts;
            if (_failuresLeft > 0) {
                --_failuresLeft;
                res.status = 503;
                return;
            }
            const nlohmann::json batch = nlohmann::json::parse(req.body);
            for (const auto& event : batch["events"])
                _received.push_back(event["vars"]["n"].get<int>());
            res.status = 204;
        });
        server.Start();
    }

    std::vector<int> Received() {
        std::lock_guard lock(_mutex);
        return _received;
    }
    int Posts() {
        std::lock_guard lock(_mutex);
        return _posts;
    }

    LoopbackHttpServer server;

private:
    std::mutex _mutex;
    int _failuresLeft;
    int _posts = 0;
    std::vector<int> _received;
};

// Each test its own queue file and a clock it moves by hand.
class AnalyticsHttpCollectorTest : public testing::Test {
protected:
    AnalyticsHttpCollectorTest() {
        // The tests share one file name, so leftovers are removed here. A second backend within
        // the same test still finds the first one's file, which is how a restart is played.
        std::filesystem::remove(queueFile);
    }

    AnalyticsHttpCollector Backend(const std::string& url, std::size_t maxQueued = 100) {
        // The clock reads the fixture's member at the time of the call, so changing now reaches a
        // backend that is already built.
        AnalyticsHttpCollector backend({url, queueFile, [this] { return now; }, &client, maxQueued});
        backend.Init();
        return backend;
    }

    // A file that cannot be read counts as 0 lines, the same as an empty one.
    std::size_t LinesOnDisk() const {
        const std::string text = platform::Files::ReadAll(queueFile).value_or("");
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }

    const std::filesystem::path queueFile = platform::DataFolder() / "collector-queue.jsonl";
    double now = 100.0;
    platform::WebClient client;
    LogCapture capture;
};

TEST_F(AnalyticsHttpCollectorTest, PostsQueuedEventsAsOneBatchAndEmptiesTheQueue) {
    Collector collector(0);
    AnalyticsHttpCollector backend = Backend(collector.server.Url("/events"));
    for (int n = 1; n <= 3; ++n)
        backend.SendCustomEvent("E", Vars(n));
    EXPECT_EQ(LinesOnDisk(), 3u) << "kept on disk before anything is sent";

    // The queue empties once the backend has handled the 204, so the checks below do not race the
    // server.
    ASSERT_TRUE(PollUntil([&] { backend.Update(); }, [&] { return backend.QueuedEvents() == 0; }));
    EXPECT_EQ(collector.Received(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(collector.Posts(), 1);
    EXPECT_EQ(LinesOnDisk(), 0u);
}

TEST_F(AnalyticsHttpCollectorTest, AFailedPostIsRetriedAfterADoublingPause) {
    Collector collector(2);
    AnalyticsHttpCollector backend = Backend(collector.server.Url("/events"));
    backend.SendCustomEvent("E", Vars(7));

    // The server counts a post before the backend has seen the reply, so the count alone would end
    // the wait too early. The delay must match as well: 2 s after the first failure, 4 s after the
    // second, where the old 2 s may still stand for a few polls.
    const auto failedPosts = [&](int posts) {
        return PollUntil([&] { backend.Update(); },
                         [&] { return collector.Posts() == posts && backend.RetryDelay() > 0.0 &&
                                      std::abs(backend.RetryDelay() -
                                               AnalyticsHttpCollector::kFirstRetrySeconds *
                                                   (posts == 1 ? 1 : 2)) < 1e-9; });
    };
    ASSERT_TRUE(failedPosts(1));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "[Analytics] The collector did not take 1 events (HTTP error: "
                                 "HTTP status 503); 1 kept, next try in 2 s"));
    for (int frame = 0; frame < 20; ++frame)
        backend.Update();
    EXPECT_EQ(collector.Posts(), 1) << "nothing is sent before the pause is over";

    // The clock stood at 100 for the 20 frames above. It now goes to 102 and later to 106, each
    // step being exactly the current pause, so a try is due the moment the pause ends.
    now += AnalyticsHttpCollector::kFirstRetrySeconds;
    ASSERT_TRUE(failedPosts(2));
    now += 2 * AnalyticsHttpCollector::kFirstRetrySeconds;
    ASSERT_TRUE(PollUntil([&] { backend.Update(); }, [&] { return backend.QueuedEvents() == 0; }));
    EXPECT_EQ(collector.Received(), std::vector<int>{7});
    EXPECT_EQ(backend.RetryDelay(), 0.0) << "a success ends the back-off";
}

TEST_F(AnalyticsHttpCollectorTest, EventsKeptWhileTheNetworkFailsAreSentAfterARestart) {
    {
        Collector down(1000);
        AnalyticsHttpCollector backend = Backend(down.server.Url("/events"));
        backend.SendCustomEvent("E", Vars(1));
        backend.SendCustomEvent("E", Vars(2));
        // Waits until the failure has been handled, so the third event arrives during the pause
        // and is kept with the first two.
        ASSERT_TRUE(PollUntil([&] { backend.Update(); }, [&] { return down.Posts() == 1 && backend.RetryDelay() > 0; }));
        backend.SendCustomEvent("E", Vars(3));
    }
    EXPECT_EQ(LinesOnDisk(), 3u);

    Collector up(0);
    AnalyticsHttpCollector restarted = Backend(up.server.Url("/events"));
    EXPECT_EQ(restarted.QueuedEvents(), 3u);
    ASSERT_TRUE(PollUntil([&] { restarted.Update(); }, [&] { return restarted.QueuedEvents() == 0; }));
    EXPECT_EQ(up.Received(), (std::vector<int>{1, 2, 3}));
}

TEST_F(AnalyticsHttpCollectorTest, DamagedLinesOfTheQueueFileAreSkipped) {
    // The second line breaks off inside its JSON but ends in a newline, so it would count as a
    // line if loading did not rewrite the file.
    ASSERT_TRUE(platform::Files::WriteAtomically(
        queueFile, "{\"event\":\"E\",\"vars\":{\"n\":1}}\n{\"event\":\"E\",\"va\n"));
    AnalyticsHttpCollector backend = Backend("http://127.0.0.1:9/");
    EXPECT_EQ(backend.QueuedEvents(), 1u);
    EXPECT_EQ(LinesOnDisk(), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "[Analytics] Skipped 1 damaged events in " +
                                                        queueFile.string()));
}

TEST_F(AnalyticsHttpCollectorTest, TheQueueIsBoundedByDroppingTheOldestEvents) {
    AnalyticsHttpCollector backend = Backend("http://127.0.0.1:9/", 5);
    // With room for 5, the sixth and seventh events push out 1 and 2. That leaves 3 to 7 and gives
    // two warnings.
    for (int n = 1; n <= 7; ++n)
        backend.SendCustomEvent("E", Vars(n));
    EXPECT_EQ(backend.QueuedEvents(), 5u);
    EXPECT_EQ(LinesOnDisk(), 5u);
    const std::string text = *platform::Files::ReadAll(queueFile);
    // Compared as raw text, so the key order and the lack of spaces are part of the check.
    EXPECT_EQ(text.substr(0, text.find('\n')), R"({"event":"E","vars":{"n":3}})");
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              std::vector<std::string>(2, "[Analytics] The collector's queue is full (5 events): "
                                          "the oldest event is dropped"));

    AnalyticsHttpCollector restarted = Backend("http://127.0.0.1:9/", 3);
    EXPECT_EQ(restarted.QueuedEvents(), 3u) << "a smaller bound applies to what was kept";
    EXPECT_EQ(LinesOnDisk(), 3u);
}

TEST(AnalyticsBackendFactory, TheCollectorIsOffUntilAnAddressIsSet) {
    // The setting is an environment variable shared by the whole process. It is cleared first in
    // case it was set from outside, and again after use so that later tests do not inherit it.
    unsetenv(AnalyticsHttpCollector::kUrlSetting);
    EXPECT_FALSE(AnalyticsBackendFactory::GetAnalytics(AnalyticsBackendType::Firebase));
    setenv(AnalyticsHttpCollector::kUrlSetting, "http://127.0.0.1:9/events", 1);
    EXPECT_TRUE(AnalyticsBackendFactory::GetAnalytics(AnalyticsBackendType::Firebase));
    unsetenv(AnalyticsHttpCollector::kUrlSetting);
    EXPECT_TRUE(AnalyticsBackendFactory::GetAnalytics(AnalyticsBackendType::EngineAnalytics));
}

}  // namespace
