/*
 * Keeps one process-wide pointer to the sink, with a silent object behind it, so callers need no
 * null check.
 */
#include "analytics/IAnalyticsEvents.h"

namespace {

class NoAnalyticsEvents final : public IAnalyticsEvents {
public:
    void SendEvent(std::string_view) override {}
};

NoAnalyticsEvents noEvents;
IAnalyticsEvents* current = nullptr;

}  // namespace

IAnalyticsEvents& IAnalyticsEvents::Current() {
    return current != nullptr ? *current : noEvents;
}

void IAnalyticsEvents::SetCurrent(IAnalyticsEvents* events) {
    current = events;
}
