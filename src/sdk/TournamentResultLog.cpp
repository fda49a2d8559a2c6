#include "sdk/TournamentResultLog.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <fstream>

#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace {

// True when the file exists and its last byte is not a line break: a write cut
// short by a crash. The next line must start on a line of its own, or both are lost.
bool EndsInATornLine(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in || !in.seekg(-1, std::ios::end))
        return false;
    char last = '\n';
    in.get(last);
    return in && last != '\n';
}

}  // namespace

std::filesystem::path TournamentResultLog::Path() {
    return platform::DataFolder() / kFileName;
}

bool TournamentResultLog::Append(const TournamentResult& result) {
    const std::filesystem::path path = Path();
    // A player's scores: on disk before the result counts as recorded.
    const std::string line = (EndsInATornLine(path) ? "\n" : "") + ToJsonLine(result) + "\n";
    std::error_code error;
    if (!platform::Files::AppendDurably(path, line, error)) {
        platform::Log::Error("TournamentResultLog: cannot append to " + path.string() + " (" +
                             error.message() + "); the result of match " + result.matchId +
                             " is not recorded");
        return false;
    }
    return true;
}

std::string TournamentResultLog::ToJsonLine(const TournamentResult& result) {
    const nlohmann::ordered_json line = {
        {"match_id", result.matchId},
        {kTournamentKey, result.tournamentName},
        {kSeedKey, result.seed},
        {kScoreKey, result.score ? nlohmann::ordered_json(*result.score) : nullptr},
        {"aborted", result.IsAborted()},
        {"timestamp", UtcTimestamp(result.finishedAt)},
    };
    // Replace rather than throw on text that is not UTF-8: a result is never dropped
    // over a tournament's name.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (!IsReportLine(result.report))
        return text;
    // Spliced in as written: parsed and dumped again, its numbers could change their
    // text, and the report must stay the very line the simulator prints.
    text.pop_back();
    return text + ",\"" + kReportKey + "\":" + result.report + "}";
}

bool TournamentResultLog::IsReportLine(std::string_view report) {
    if (report.find_first_of("\r\n") != std::string_view::npos)
        return false;
    return nlohmann::json::parse(report, nullptr, false).is_object();
}

std::string TournamentResultLog::UtcTimestamp(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
