#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "sdk/TournamentResult.h"

// The local service's record of finished matches: "results.jsonl" in the data
// folder, one JSON object per line, oldest first:
//   {"match_id":…,"tournament":…,"seed":…,"score":… (null when aborted),
//    "aborted":…,"timestamp":"2026-05-01T12:00:00Z"}
class TournamentResultLog {
public:
    static constexpr const char* kFileName = "results.jsonl";

    static std::filesystem::path Path();
    // Adds the result as the file's last line, keeping every earlier line, and flushes
    // it to disk (the folder too when the file is new). False, with an error line naming
    // the reason, when any of that fails.
    static bool Append(const TournamentResult& result);

    // The result's line, without the line break.
    static std::string ToJsonLine(const TournamentResult& result);
    // ISO 8601 in UTC to the second: "2026-05-01T12:00:00Z".
    static std::string UtcTimestamp(std::chrono::system_clock::time_point time);
};
