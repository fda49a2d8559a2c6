/*
 * Checks time ranges, time differences and the text forms of times and spans. The fixture replaces
 * the clock with its own variable now, so a test moves time by assigning to it and can expect
 * exact results without waiting. Ranges are then asked for their state and remaining time at
 * chosen moments, and written to JSON and read back. The text conversions are tested without the
 * fixture, as they do not read the clock.
 */
#include "services/Utility_Timers.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "services/GlobalSettings.h"

using namespace std::chrono_literals;
using platform::LogCapture;
using platform::LogLevel;
using DateTime = Utility_Timers::DateTime;
using TimeRange = Utility_Timers::TimeRange;
using TimeRangeState = Utility_Timers::TimeRangeState;

namespace {

DateTime At(std::string_view text) {
    // Text that cannot be read makes value() throw, so a mistyped time in a test fails at once.
    return Utility_Timers::DateTimeFromText(text).value();
}

// The clock stands still at `now` until a test moves it.
class Utility_TimersTest : public testing::Test {
protected:
    void SetUp() override {
        // The lambda reads now through this, so a later change to the member is seen by the next
        // call.
        Utility_Timers::SetNowSource([this] { return now; });
    }
    void TearDown() override {
        // The source points into this fixture and must be dropped before the fixture is destroyed.
        Utility_Timers::SetNowSource(nullptr);
        Utility_Timers::DEBUG_UTILITY_TIMERS.enableDebug = false;
        GlobalSettings::RestoreShippingValues();
    }
    DateTime now = At("2026-12-29T23:10:33Z");
};

}  // namespace

TEST_F(Utility_TimersTest, DeltasMeasureFromTheClock) {
    EXPECT_EQ(Utility_Timers::TimeNow(), now);
    // The two deltas have opposite signs: a moment 90 seconds ago is 90s since and -90s until.
    EXPECT_EQ(Utility_Timers::DeltaSinceTime(now - 90s), 90s);
    EXPECT_EQ(Utility_Timers::DeltaUntilTime(now - 90s), -90s);
    EXPECT_EQ(Utility_Timers::DeltaUntilTime(now + 5min), 5min);
}

TEST_F(Utility_TimersTest, LinesAreWrittenUnderTheTimersRecord) {
    LogCapture capture;
    // With the debug switches still off, reading the clock writes nothing.
    Utility_Timers::TimeNow();
    EXPECT_TRUE(capture.Lines().empty());

    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    Utility_Timers::DEBUG_UTILITY_TIMERS.enableDebug = true;
    Utility_Timers::DeltaSinceTime(now - 90s);
    Utility_Timers::DeltaUntilTime(now + 1500ms);
    const std::string timeNowLine =
        "VANTOR :: UtilityTimers :: Utility_Timers:TimeNow : 2026-12-29T23:10:33Z";
    // Each delta reads the clock through TimeNow, so a TimeNow line comes before each delta line.
    // Times drop trailing zeros from the fraction, as in 34.5, while spans write seven digits.
    EXPECT_EQ(capture.Texts(LogLevel::Info),
              (std::vector<std::string>{
                  timeNowLine,
                  "VANTOR :: UtilityTimers :: Utility_Timers::DeltaSinceTime timeToDelta : "
                  "2026-12-29T23:09:03Z; delta : 00:01:30",
                  timeNowLine,
                  "VANTOR :: UtilityTimers :: Utility_Timers::DeltaUntilTime targetTime : "
                  "2026-12-29T23:10:34.5Z; delta : 00:00:01.5000000",
              }));
}

TEST_F(Utility_TimersTest, ProgressStateFollowsTheClock) {
    const DateTime start = now + 10s;
    struct Case {
        const char* name;
        TimeRange range;
        DateTime clock;
        TimeRangeState expected;
    };
    // The start belongs to the range and the finish does not: at start it is in progress, at start
    // + 60s it is complete. A zero DateTime counts as not set, and a started range without a
    // finish stays in progress. The times here are worked out before the loop begins to move now.
    const Case cases[] = {
        {"nothing set", TimeRange{}, now, TimeRangeState::eInvalid},
        {"no start", TimeRange{DateTime{}, start}, now, TimeRangeState::eStartUnscheduled},
        {"before start", TimeRange{start, start + 60s}, now, TimeRangeState::ePending},
        {"at start", TimeRange{start, start + 60s}, start, TimeRangeState::eInProgress},
        {"just before finish", TimeRange{start, start + 60s}, start + 59s,
         TimeRangeState::eInProgress},
        {"at finish", TimeRange{start, start + 60s}, start + 60s, TimeRangeState::eComplete},
        {"long after", TimeRange{start, start + 60s}, start + 24h, TimeRangeState::eComplete},
        {"no finish", TimeRange{start, DateTime{}}, start + 24h, TimeRangeState::eInProgress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = c.clock;
        EXPECT_EQ(c.range.progressState(), c.expected);
    }
}

TEST_F(Utility_TimersTest, RemainingCountsDownAndStopsAtZero) {
    TimeRange range;
    range.StartNow(300s);
    EXPECT_EQ(range.startTime(), now);
    EXPECT_EQ(range.duration(), 300s);
    EXPECT_EQ(range.remaining(), 300s);
    now += 299s;
    EXPECT_EQ(range.remaining(), 1s);
    now += 10s;
    // The clock is now 309 seconds past the start of a 300-second range, and the answer is 0 and
    // not -9.
    EXPECT_EQ(range.remaining(), 0s);
    EXPECT_EQ(TimeRange{}.remaining(), 0s);
}

TEST_F(Utility_TimersTest, FinishMovesWithDurationAndFromNow) {
    TimeRange range;
    range.StartArbitrary(now - 1h, 30min);
    EXPECT_EQ(range.finishTime(), now - 30min);
    range.SetDuration(2h);
    // SetDuration keeps the start and moves the finish: one hour ago plus two hours is one hour
    // from now.
    EXPECT_EQ(range.finishTime(), now + 1h);
    range.SetFinishTimeFromNow(5s);
    // SetFinishTimeFromNow measures from the clock and leaves the start alone, so the duration
    // becomes one hour and five seconds.
    EXPECT_EQ(range.startTime(), now - 1h);
    EXPECT_EQ(range.finishTime(), now + 5s);
    range.SetInvalid();
    EXPECT_EQ(range, TimeRange{});
    EXPECT_EQ(range.progressState(), TimeRangeState::eInvalid);
}

TEST_F(Utility_TimersTest, JsonRoundTripKeepsFractionsOfSeconds) {
    // Nine fraction digits go down to single nanoseconds, so any rounding on the way would break
    // the comparison.
    const TimeRange range{At("2026-01-02T03:04:05.123456789Z"), At("2026-01-02T03:09:05Z")};
    EXPECT_EQ(
        range.ToJSON(),
        R"({"finishTime":"2026-01-02T03:09:05Z","startTime":"2026-01-02T03:04:05.123456789Z"})");
    EXPECT_EQ(TimeRange::FromJSON(range.ToJSON(), 1), range);
    EXPECT_EQ(TimeRange::FromJSON(TimeRange{}.ToJSON(), 1), TimeRange{});
}

TEST_F(Utility_TimersTest, FromJsonGivesTheZeroRangeForAnythingElse) {
    // Both times must be present, be strings and be readable; one good time is not enough to keep
    // half a range. The last text lacks its closing brace.
    const char* texts[] = {
        "",
        "not json",
        "[]",
        "null",
        R"({"startTime":"2026-01-02T03:04:05Z"})",
        R"({"finishTime":"2026-01-02T03:04:05Z"})",
        R"({"startTime":"2026-01-02T03:04:05Z","finishTime":12})",
        R"({"startTime":"yesterday","finishTime":"2026-01-02T03:04:05Z"})",
        R"({"startTime":"2026-01-02T03:04:05Z","finishTime":"2026-01-02T03:04:05Z")",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TimeRange::FromJSON(text, 1), TimeRange{});
    }
}

TEST(Utility_Timers, DateTimeText) {
    struct Case {
        const char* text;
        const char* written;  // nullptr: refused
    };
    // A time is refused rather than adjusted: February 29 passes in 2024 but not in 2023, and a
    // second of 60 does not roll over. At most nine fraction digits are read, and an offset such
    // as +02:00 is not accepted. The 1969 case lies before the epoch, where the count is negative
    // and the seconds must be rounded down for the fraction to stay positive.
    const Case cases[] = {
        {"1970-01-01T00:00:00Z", "1970-01-01T00:00:00Z"},
        {"2026-12-29T23:10:33Z", "2026-12-29T23:10:33Z"},
        {"2026-12-29T23:10:33", "2026-12-29T23:10:33Z"},  // read as UTC
        {"2024-02-29T12:00:00.5Z", "2024-02-29T12:00:00.5Z"},
        {"1969-12-31T23:59:59.000000001Z", "1969-12-31T23:59:59.000000001Z"},
        {"2023-02-29T12:00:00Z", nullptr},
        {"2026-13-01T00:00:00Z", nullptr},
        {"2026-12-29T24:00:00Z", nullptr},
        {"2026-12-29T23:60:00Z", nullptr},
        {"2026-12-29T23:10:60Z", nullptr},
        {"2026-12-29 23:10:33Z", nullptr},
        {"2026-12-29T23:10:33+02:00", nullptr},
        {"2026-12-29T23:10:33.Z", nullptr},
        {"2026-12-29T23:10:33.1234567890Z", nullptr},
        {"2026-12-29T23:10:33ZZ", nullptr},
        {"0001-01-01T00:00:00Z", nullptr},  // beyond what the clock can count
        {"9999-12-31T23:59:59Z", nullptr},
        {"26-12-29T23:10:33Z", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<DateTime> time = Utility_Timers::DateTimeFromText(c.text);
        // Stops the test on a mismatch, so a null written is never used as the expected text
        // below.
        ASSERT_EQ(time.has_value(), c.written != nullptr);
        if (time) {
            EXPECT_EQ(Utility_Timers::DateTimeToText(*time), c.written);
        }
    }
}

TEST(Utility_Timers, TimeSpanText) {
    struct Case {
        Utility_Timers::TimeSpan span;
        const char* text;
    };
    // Days appear only when there are some, so 26 hours become 1.02. The fraction counts steps of
    // 100 ns and drops the rest: 1234 ns is 12 steps. The smallest span is tested because its
    // positive counterpart does not fit the type, so it cannot simply be negated before writing.
    const Case cases[] = {
        {0s, "00:00:00"},
        {300s, "00:05:00"},
        {-90s, "-00:01:30"},
        {26h + 3min + 4s + 500ms, "1.02:03:04.5000000"},
        {1234ns, "00:00:00.0000012"},
        {Utility_Timers::TimeSpan::min(), "-106751.23:47:16.8547758"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utility_Timers::TimeSpanToText(c.span), c.text);
    }
}
