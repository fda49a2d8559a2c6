#pragma once

#include <string_view>

// Where the game's analytics events go, by their event type's name (AnalyticEvnNames).
// The analytics manager registers itself; until one does, events go nowhere.
class IAnalyticsEvents {
public:
    virtual ~IAnalyticsEvents() = default;

    virtual void SendEvent(std::string_view eventName) = 0;

    // The registered sink, or a stand-in that sends nothing.
    static IAnalyticsEvents& Current();
    // Null unregisters. Not owned.
    static void SetCurrent(IAnalyticsEvents* events);

protected:
    IAnalyticsEvents() = default;
    IAnalyticsEvents(const IAnalyticsEvents&) = default;
    IAnalyticsEvents& operator=(const IAnalyticsEvents&) = default;
};
