/*
 * Collects the names of analytics events during a test: constructing it makes it the current
 * receiver, and destroying it leaves none.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/IAnalyticsEvents.h"

// The analytics events as they are sent, registered while alive.
class RecordingAnalyticsEvents : public IAnalyticsEvents {
public:
    RecordingAnalyticsEvents() { SetCurrent(this); }
    // Does not bring back an earlier receiver, so two recorders must not overlap.
    ~RecordingAnalyticsEvents() override { SetCurrent(nullptr); }
    RecordingAnalyticsEvents(const RecordingAnalyticsEvents&) = delete;
    RecordingAnalyticsEvents& operator=(const RecordingAnalyticsEvents&) = delete;

    void SendEvent(std::string_view eventName) override { events.emplace_back(eventName); }

    std::vector<std::string> events;
};
