#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/UtilityLogging.h"

// Wall-clock time in UTC. The clock can be replaced, so tests never depend on
// the real time.
class Utility_Timers {
public:
    using Clock = std::chrono::system_clock;
    // A UTC date-time; the zero value (the clock's epoch) means "not set".
    using DateTime = Clock::time_point;
    using TimeSpan = Clock::duration;

    static inline Utility::ConditionalDebug DEBUG_UTILITY_TIMERS{false, "UtilityTimers"};

    enum class TimeRangeState {
        eInvalid = 0,
        eStartUnscheduled = 1,
        ePending = 2,
        eInProgress = 3,
        eComplete = 4,
    };

    class TimeRange;

    static DateTime TimeNow();
    // TimeNow() - t.
    static TimeSpan DeltaSinceTime(DateTime t);
    // t - TimeNow().
    static TimeSpan DeltaUntilTime(DateTime t);

    // Makes TimeNow() answer from `source` instead of the system clock; an
    // empty function puts the system clock back.
    static void SetNowSource(std::function<DateTime()> source);

    // ISO 8601 in UTC: "2026-12-29T23:10:33Z", with the fraction of a second
    // ("2026-12-29T23:10:33.25Z") when there is one.
    static std::string DateTimeToText(DateTime t);
    // Reads the form above; a missing "Z" is read as UTC too. Nothing for other text.
    static std::optional<DateTime> DateTimeFromText(std::string_view text);
    // "[-][d.]hh:mm:ss[.fffffff]", e.g. "00:05:00" or "1.02:03:04.5000000".
    static std::string TimeSpanToText(TimeSpan span);
};

// A span of wall-clock time with a start and a finish, either of which may be unset.
class Utility_Timers::TimeRange {
public:
    TimeRange() = default;
    TimeRange(DateTime start, DateTime finish) : _startTime(start), _finishTime(finish) {}

    DateTime startTime() const { return _startTime; }
    DateTime finishTime() const { return _finishTime; }
    TimeSpan duration() const { return _finishTime - _startTime; }
    // Time left until the finish; zero once it has passed.
    TimeSpan remaining() const;
    // eInvalid when nothing is set, eStartUnscheduled with no start, then
    // ePending before the start, eInProgress until the finish (for ever when
    // no finish is set) and eComplete after it.
    TimeRangeState progressState() const;

    void StartNow(TimeSpan duration);
    void StartArbitrary(DateTime start, TimeSpan duration);
    // Moves the finish to start + duration.
    void SetDuration(TimeSpan duration);
    void SetFinishTimeFromNow(TimeSpan duration);
    void SetInvalid();

    // {"startTime": "...", "finishTime": "..."} with the date-times as text.
    std::string ToJSON() const;
    // The range ToJSON() wrote; the zero range for anything else. Never throws.
    static TimeRange FromJSON(std::string_view text, int sourceVersion);

    friend bool operator==(const TimeRange&, const TimeRange&) = default;

private:
    DateTime _startTime{};
    DateTime _finishTime{};
};
