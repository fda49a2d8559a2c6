#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/AnalyticsVar.h"

// Where events go. The manager calls the backends on the frame loop's thread; a backend
// must never wait there (on a disk it may, briefly; on the network never).
class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;

    virtual bool Init() { return true; }
    virtual void SendCustomEvent(std::string_view /*name*/,
                                 const std::vector<AnalyticsVar>& /*variables*/) {}
    // Once a frame, for backends with work in flight.
    virtual void Update() {}
    // Writes the event as one line: "[Analytics Extended] <name> vars: [id=value, ...]".
    void Log(std::string_view name, const std::vector<AnalyticsVar>& variables) const;

    static std::string LogLine(std::string_view name, const std::vector<AnalyticsVar>& variables);

protected:
    AnalyticsBackend() = default;
    AnalyticsBackend(const AnalyticsBackend&) = default;
    AnalyticsBackend& operator=(const AnalyticsBackend&) = default;
};
