#pragma once

#include <filesystem>

#include "analytics/AnalyticsBackend.h"

// The game's own record of its events: each one appended, as it is sent, as one JSON
// line (AnalyticsEventJson) to "analytics.jsonl" in the data folder.
class AnalyticsEngineService : public AnalyticsBackend {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // The data folder's file unless told another.
    explicit AnalyticsEngineService(std::filesystem::path file = {});

    void SendCustomEvent(std::string_view name, const std::vector<AnalyticsVar>& variables) override;

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    // One warning per run when the file cannot be written, not one per event.
    bool _warned = false;
};
