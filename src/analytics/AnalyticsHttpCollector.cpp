/*
 * Queues events in memory, mirrors them in a file, and posts them in batches to a collector over
 * HTTP. Init reloads what an earlier run left; SendCustomEvent only adds to the queue; Update,
 * called regularly, starts a post or finishes the one under way. One post runs at a time, and its
 * events stay at the front of the queue until the collector accepts them. A failed post leaves the
 * queue as it is and delays the next try.
 */
#include "analytics/AnalyticsHttpCollector.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <utility>

#include "analytics/AnalyticsEventJson.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"
#include "services/UtilityLogging.h"

namespace {

// A steady clock does not jump when the system time is changed, so retry delays keep their length.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Stream output drops trailing zeros: 30.0 becomes "30", where std::to_string would give
// "30.000000".
std::string SecondsText(double seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

}  // namespace

// The queue limit is raised to at least 1, so a full queue holds at least one event and
// SendCustomEvent has something to drop.
AnalyticsHttpCollector::AnalyticsHttpCollector(Options options)
    : _url(std::move(options.url)),
      _queueFile(options.queueFile.empty() ? platform::DataFolder() / kQueueFileName
                                           : std::move(options.queueFile)),
      _now(options.now ? std::move(options.now) : Clock(SteadySeconds)),
      _client(options.client != nullptr ? *options.client : platform::WebClient::Shared()),
      _maxQueuedEvents(std::max<std::size_t>(1, options.maxQueuedEvents)) {}

// An unset variable gives an empty string, since a std::string must not be built from a null
// pointer.
std::string AnalyticsHttpCollector::UrlFromSettings() {
    const char* url = std::getenv(kUrlSetting);
    return url != nullptr ? url : "";
}

// Reloads the queue file, oldest event first. It must run before the first event is sent, or that
// event would be read back from the file as well.
bool AnalyticsHttpCollector::Init() {
    const auto text = platform::Files::ReadAll(_queueFile);
    // A file that cannot be read, as on a first run, simply means an empty queue.
    if (!text)
        return true;
    std::istringstream lines(*text);
    std::size_t skipped = 0;
    for (std::string line; std::getline(lines, line);) {
        // A line cut short by a crash, or damaged on disk, is not worth a rejected batch.
        if (nlohmann::json::accept(line))
            _queue.push_back(std::move(line));
        else
            ++skipped;
    }
    if (skipped > 0)
        Utility::DebugWarning("[Analytics] Skipped " + std::to_string(skipped) +
                              " damaged events in " + _queueFile.string());
    const bool overfull = _queue.size() > _maxQueuedEvents;
    // The front holds the oldest events, so the newest survive: with a limit of 100 and 103 lines,
    // the first three go.
    while (_queue.size() > _maxQueuedEvents)
        _queue.pop_front();
    // The file is written again only if its lines no longer match the queue.
    if (skipped > 0 || overfull)
        RewriteQueueFile();
    return true;
}

void AnalyticsHttpCollector::SendCustomEvent(std::string_view name,
                                             const std::vector<AnalyticsVar>& variables) {
    std::string line = AnalyticsEventJson(name, variables).dump();
    if (_queue.size() >= _maxQueuedEvents) {
        Utility::DebugWarning("[Analytics] The collector's queue is full (" +
                              std::to_string(_maxQueuedEvents) +
                              " events): the oldest event is dropped");
        // The batch in flight holds the oldest events: drop one behind it instead.
        _queue.erase(_queue.begin() + static_cast<std::ptrdiff_t>(
                                          std::min(_inFlightCount, _queue.size() - 1)));
        _queue.push_back(std::move(line));
        // The dropped event's line has to leave the file too, which appending cannot do.
        RewriteQueueFile();
        return;
    }
    std::error_code error;
    // A failed write costs only the copy on disk; the event is still queued and posted. The
    // warning flag is shared with RewriteQueueFile, so the two give one warning between them.
    if (!platform::Files::AppendDurably(_queueFile, line + "\n", error) && !_warnedAboutFile) {
        _warnedAboutFile = true;
        Utility::DebugWarning("[Analytics] Cannot keep the events in " + _queueFile.string() +
                              ": " + error.message());
    }
    _queue.push_back(std::move(line));
}

// Does not wait for the network: a call either polls the running post or, once the retry time has
// come, starts a new one.
void AnalyticsHttpCollector::Update() {
    if (_inFlight) {
        _client.Poll();
        if (_inFlight->IsDone())
            FinishPost();
        // Returns even when the post has just finished, so the next batch starts on a later call
        // at the earliest.
        return;
    }
    if (!_queue.empty() && _now() >= _nextAttempt)
        StartPost();
}

// The batch is copied into the body, so events may be added to the queue while it is on its way.
void AnalyticsHttpCollector::StartPost() {
    _inFlightCount = std::min(kBatchSize, _queue.size());
    std::string body = "{\"events\":[";
    for (std::size_t i = 0; i < _inFlightCount; ++i) {
        if (i > 0)
            body += ',';
        // Queue entries are already JSON text and are joined as they stand: entries A and B give
        // {"events":[A,B]}. One damaged entry would spoil the whole body, hence the check in Init.
        body += _queue[i];
    }
    body += "]}";
    platform::WebRequestOptions options;
    options.timeoutSeconds = kRequestTimeoutSeconds;
    options.maxBodyBytes = 64 * 1024;
    _inFlight = _client.Post(_url, std::move(body), options);
}

void AnalyticsHttpCollector::FinishPost() {
    // The response is copied out before the request is released.
    const platform::WebResponse response = _inFlight->Response();
    _inFlight.reset();
    // Clears the count along with the request; while no post runs, no events at the front are
    // reserved.
    const std::size_t sent = std::exchange(_inFlightCount, 0);
    if (response.IsSuccess()) {
        // The events sent are still the first ones, because new events join at the back.
        _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(sent));
        _retryDelay = 0.0;
        // Zero lets the next Update post the rest of the queue without delay.
        _nextAttempt = 0.0;
        RewriteQueueFile();
        return;
    }
    // The delay doubles with each failure in a row up to the cap. With a first delay of 10 and a
    // cap of 60, it would run 10, 20, 40, 60, 60.
    _retryDelay = _retryDelay == 0.0 ? kFirstRetrySeconds
                                     : std::min(kLongestRetrySeconds, _retryDelay * 2.0);
    _nextAttempt = _now() + _retryDelay;
    Utility::DebugWarning("[Analytics] The collector did not take " + std::to_string(sent) +
                          " events (" + platform::WebResultName(response.result) + ": " +
                          response.error + "); " + std::to_string(_queue.size()) +
                          " kept, next try in " + SecondsText(_retryDelay) + " s");
}

// Replaces the whole file with the current queue, one event per line as Init reads it. The atomic
// write keeps a crash from leaving a half-written queue.
void AnalyticsHttpCollector::RewriteQueueFile() {
    std::string contents;
    for (const std::string& line : _queue)
        contents += line + "\n";
    std::error_code error;
    if (!platform::Files::WriteAtomically(_queueFile, contents, error) && !_warnedAboutFile) {
        _warnedAboutFile = true;
        Utility::DebugWarning("[Analytics] Cannot keep the events in " + _queueFile.string() +
                              ": " + error.message());
    }
}
