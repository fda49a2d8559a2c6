#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/AnalyticsBackend.h"

// Keeps every event it is sent; `sent` outlives the backend, which the manager owns.
class RecordingAnalyticsBackend : public AnalyticsBackend {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsVar> variables;
    };

    explicit RecordingAnalyticsBackend(std::vector<Event>& sent) : _sent(sent) {}

    void SendCustomEvent(std::string_view name, const std::vector<AnalyticsVar>& variables) override {
        _sent.push_back({std::string(name), variables});
    }

private:
    std::vector<Event>& _sent;
};
