/*
 * Checks that event types are turned into named events with the right variables, and that a once
 * event is held back by a shared flag. Two tests walk the numeric type values 0 to 24, a third
 * probes types that build nothing, and the last works on hand-built events. AnalyticEvn::reported
 * is static and outlives a test, so the code that depends on it resets it first or works around
 * it.
 */
#include "analytics/AnalyticEvnFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExpectedAnalyticsEvents.h"
#include "platform/core/Log.h"
#include "platform/core/GameObject.h"
#include "support/SceneTest.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

// Keeps the order of the variables, so comparing the result checks their sequence and not just the
// set.
std::vector<std::string> Ids(const std::vector<AnalyticsVar>& variables) {
    std::vector<std::string> ids;
    for (const AnalyticsVar& variable : variables)
        ids.push_back(variable.id);
    return ids;
}

// The match variables look for the match's controllers in the running scenes.
class AnalyticEvnFactoryTest : public testsupport::SceneTest {};

TEST_F(AnalyticEvnFactoryTest, EveryEventCarriesItsVariablesInTheDashboardsOrder) {
    LogCapture capture;  // with no match running, the match variables warn
    std::size_t built = 0;
    for (int value = 0; value <= 24; ++value) {
        const auto type = static_cast<AnalyticEvnType>(value);
        // This type lies inside the range but has no event, so the 25 values give 24 events.
        if (type == AnalyticEvnType::EvnThirdRoundEnd)
            continue;
        SCOPED_TRACE(std::string(AnalyticEvnFactory::TypeName(type)));
        const auto event = AnalyticEvnFactory::GetEvent(type);
        ASSERT_TRUE(event);
        const auto expected = expected_analytics::kEvents.find(event->eventId);
        ASSERT_NE(expected, expected_analytics::kEvents.end()) << event->eventId;
        // The install event is a once event and would give no data if an earlier call had set the
        // shared flag. A copy marked Everytime yields its variables whatever the flag holds.
        AnalyticEvn everytime = *event;
        everytime.reportType = AnalyticsReportType::Everytime;
        EXPECT_EQ(Ids(*everytime.GetEventData()), expected->second);
        EXPECT_EQ(AnalyticEvnFactory::TypeOfName(AnalyticEvnFactory::TypeName(type)), type);
        ++built;
    }
    EXPECT_EQ(built, expected_analytics::kEvents.size()) << "every listed event has a type";
}

TEST(AnalyticEvnFactory, OnlyTheInstallEventIsReportedOnce) {
    LogCapture capture;
    for (int value = 0; value <= 24; ++value) {
        const auto event = AnalyticEvnFactory::GetEvent(static_cast<AnalyticEvnType>(value));
        if (!event)
            continue;
        EXPECT_EQ(event->reportType, value == 0 ? AnalyticsReportType::Once
                                                : AnalyticsReportType::Everytime)
            << event->eventId;
    }
}

TEST(AnalyticEvnFactory, TypesWithoutAnEventWarnAndGiveNothing) {
    LogCapture capture;
    EXPECT_FALSE(AnalyticEvnFactory::GetEvent(AnalyticEvnType::EvnThirdRoundEnd));
    // 99 has no name to print, so the warning shows the number.
    EXPECT_FALSE(AnalyticEvnFactory::GetEvent(static_cast<AnalyticEvnType>(99)));
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              (std::vector<std::string>{"[Analytics] Event EvnThirdRoundEnd is not yet implemented",
                                        "[Analytics] Event 99 is not yet implemented"}));
    EXPECT_FALSE(AnalyticEvnFactory::TypeOfName("EvnNoSuchThing"));
}

TEST(AnalyticEvn, AOnceEventGivesNoDataAfterAnyEventWasReported) {
    AnalyticEvn::reported = false;
    AnalyticEvn once{"Once", {}, AnalyticsReportType::Once};
    AnalyticEvn always{"Always", {}, AnalyticsReportType::Everytime};
    EXPECT_TRUE(always.GetEventData());
    EXPECT_FALSE(once.GetEventData()) << "the shared flag was set by the other event";
    EXPECT_TRUE(always.GetEventData());
    // Clearing the flag lets the once event through a single time, since its own first call sets
    // the flag again.
    AnalyticEvn::reported = false;
    EXPECT_TRUE(once.GetEventData());
    EXPECT_FALSE(once.GetEventData());
}

}  // namespace
