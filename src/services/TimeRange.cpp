/*
 * Tracks a start and a finish time, judges progress against the current time, and turns the pair
 * into JSON and back. A default-constructed DateTime stands for "not set", and the state is worked
 * out afresh on each call, so nothing has to be ticked.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "services/Utility_Timers.h"

using TimeRange = Utility_Timers::TimeRange;

namespace {

constexpr const char* kStartTimeKey = "startTime";
constexpr const char* kFinishTimeKey = "finishTime";

bool IsSet(Utility_Timers::DateTime t) {
    return t != Utility_Timers::DateTime{};
}

std::optional<Utility_Timers::DateTime> ReadDateTime(const nlohmann::json& document,
                                                     const char* key) {
    const auto it = document.find(key);
    if (it == document.end() || !it->is_string())
        return std::nullopt;
    return Utility_Timers::DateTimeFromText(it->get<std::string>());
}

}  // namespace

Utility_Timers::TimeSpan TimeRange::remaining() const {
    return std::max(Utility_Timers::DeltaUntilTime(_finishTime), TimeSpan::zero());
}

// The order of the tests matters: unset times are ruled out before any comparison with the clock.
Utility_Timers::TimeRangeState TimeRange::progressState() const {
    if (!IsSet(_startTime) && !IsSet(_finishTime))
        return TimeRangeState::eInvalid;
    if (!IsSet(_startTime))
        return TimeRangeState::eStartUnscheduled;
    const DateTime now = Utility_Timers::TimeNow();
    if (now < _startTime)
        return TimeRangeState::ePending;
    // A range without a finish stays in progress indefinitely. The finish itself is exclusive: at
    // exactly that moment the range is complete.
    if (!IsSet(_finishTime) || now < _finishTime)
        return TimeRangeState::eInProgress;
    return TimeRangeState::eComplete;
}

void TimeRange::StartNow(TimeSpan duration) {
    StartArbitrary(Utility_Timers::TimeNow(), duration);
}

void TimeRange::StartArbitrary(DateTime start, TimeSpan duration) {
    _startTime = start;
    SetDuration(duration);
}

// Counts from the stored start, so set the start first.
void TimeRange::SetDuration(TimeSpan duration) {
    _finishTime = _startTime + duration;
}

// Leaves the start alone; if that is unset, the state remains eStartUnscheduled.
void TimeRange::SetFinishTimeFromNow(TimeSpan duration) {
    _finishTime = Utility_Timers::TimeNow() + duration;
}

void TimeRange::SetInvalid() {
    *this = TimeRange{};
}

std::string TimeRange::ToJSON() const {
    const nlohmann::json document = {
        {kStartTimeKey, Utility_Timers::DateTimeToText(_startTime)},
        {kFinishTimeKey, Utility_Timers::DateTimeToText(_finishTime)},
    };
    return document.dump();
}

TimeRange TimeRange::FromJSON(std::string_view text, int /*sourceVersion*/) {
    // With exceptions turned off, malformed text gives a discarded value, which ends as an unset
    // range.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return TimeRange{};
    const std::optional<DateTime> start = ReadDateTime(document, kStartTimeKey);
    const std::optional<DateTime> finish = ReadDateTime(document, kFinishTimeKey);
    if (!start || !finish)
        return TimeRange{};
    return TimeRange{*start, *finish};
}
