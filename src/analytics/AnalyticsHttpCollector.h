#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "analytics/AnalyticsBackend.h"
#include "platform/net/WebClient.h"

// Posts the events to a collector over HTTP, in batches: {"events": [event, ...]} with
// each event as AnalyticsEventJson gives it. Every event is first appended to a queue
// file in the data folder and leaves it only once the collector has accepted its batch,
// so quitting, a crash or a failed network loses none (a batch in flight when the game
// quits is sent again next run). A failed post is retried after a pause that doubles
// from kFirstRetrySeconds up to kLongestRetrySeconds. The queue holds at most
// kMaxQueuedEvents (unless told fewer); beyond that the oldest are dropped, with a warning.
class AnalyticsHttpCollector : public AnalyticsBackend {
public:
    using Clock = std::function<double()>;

    // The setting that names the collector; unset or empty leaves the backend off.
    static constexpr const char* kUrlSetting = "HEARTS_ANALYTICS_URL";
    static constexpr const char* kQueueFileName = "analytics-queue.jsonl";
    static constexpr std::size_t kMaxQueuedEvents = 2000;
    static constexpr std::size_t kBatchSize = 50;
    static constexpr double kFirstRetrySeconds = 2.0;
    static constexpr double kLongestRetrySeconds = 300.0;
    static constexpr float kRequestTimeoutSeconds = 20.0f;

    struct Options {
        std::string url;
        // The data folder's queue file unless told another.
        std::filesystem::path queueFile;
        // Seconds, steadily increasing; the machine's steady clock unless told another.
        Clock now;
        // The shared client unless told another.
        platform::WebClient* client = nullptr;
        std::size_t maxQueuedEvents = kMaxQueuedEvents;
    };

    explicit AnalyticsHttpCollector(Options options);

    // The collector's address from the settings; empty when it is off.
    static std::string UrlFromSettings();

    // Reads the events a previous run left in the queue file.
    bool Init() override;
    void SendCustomEvent(std::string_view name, const std::vector<AnalyticsVar>& variables) override;
    // Polls the post in flight, or starts the next one when it is due.
    void Update() override;

    std::size_t QueuedEvents() const { return _queue.size(); }
    // Seconds until the next attempt after a failure (0 when none failed).
    double RetryDelay() const { return _retryDelay; }

private:
    void StartPost();
    void FinishPost();
    // Writes the whole queue back, after events left it.
    void RewriteQueueFile();

    std::string _url;
    std::filesystem::path _queueFile;
    Clock _now;
    platform::WebClient& _client;
    std::size_t _maxQueuedEvents;
    std::deque<std::string> _queue;
    platform::WebRequestHandle _inFlight;
    std::size_t _inFlightCount = 0;
    double _nextAttempt = 0.0;
    double _retryDelay = 0.0;
    bool _warnedAboutFile = false;
};
