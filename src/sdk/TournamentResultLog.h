#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "sdk/TournamentResult.h"

// The local service's record of finished matches: "results.jsonl" in the data
// folder, one JSON object per line, oldest first:
//   {"match_id":…,"tournament":…,"seed":…,"score":… (null when aborted),
//    "aborted":…,"timestamp":"2026-05-01T12:00:00Z","report":{…}}
// "report" is the match's report object, present when one was attached.
class TournamentResultLog {
public:
    static constexpr const char* kFileName = "results.jsonl";
    // The keys that readers of the log look up.
    static constexpr const char* kTournamentKey = "tournament";
    static constexpr const char* kSeedKey = "seed";
    static constexpr const char* kScoreKey = "score";
    static constexpr const char* kReportKey = "report";

    static std::filesystem::path Path();
    // Adds the result as the file's last line, keeping every earlier line, and flushes
    // it to disk (the folder too when the file is new). False, with an error line naming
    // the reason, when any of that fails.
    static bool Append(const TournamentResult& result);

    // The result's line, without the line break. A report that is no report line is
    // left out.
    static std::string ToJsonLine(const TournamentResult& result);
    // One JSON object on one line, as a report must be to sit inside a line of the log.
    static bool IsReportLine(std::string_view report);
    // ISO 8601 in UTC to the second: "2026-05-01T12:00:00Z".
    static std::string UtcTimestamp(std::chrono::system_clock::time_point time);
};
