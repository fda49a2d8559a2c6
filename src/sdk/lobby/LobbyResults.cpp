/*
 * Turns the results log, one JSON object per line, into running totals per tournament. Load reads
 * the file and hands its text to Parse, which cuts it into lines, has ReadEntry check each one and
 * Add fold the good ones in. Lines are taken in file order, so the last good line of a tournament
 * supplies its last score and seed.
 */
#include "sdk/lobby/LobbyResults.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "sdk/TournamentResultLog.h"

namespace {

using nlohmann::json;

struct Entry {
    std::string tournament;
    std::uint32_t seed = 0;
    std::optional<int> score;
};

// Why a line cannot be used; empty when it can.
using Problem = std::string;

std::string Quoted(const char* key) {
    return std::string("\"") + key + "\"";
}

// Unsigned values are tested first: read as signed 64-bit, 18446744073709551615 would wrap to -1
// and pass the range test. A number written with a fraction, such as 12.0, is refused.
bool IsInt(const json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    return value.is_number_integer() && value.get<std::int64_t>() >= INT_MIN &&
           value.get<std::int64_t>() <= INT_MAX;
}

// May leave `into` half filled when it reports a problem, so the caller must drop it then.
Problem ReadEntry(const json& line, Entry& into) {
    if (!line.is_object())
        return "not a JSON object";
    const auto tournament = line.find(TournamentResultLog::kTournamentKey);
    if (tournament == line.end() || !tournament->is_string())
        return Quoted(TournamentResultLog::kTournamentKey) + " must be a text";
    into.tournament = tournament->get<std::string>();
    const auto seed = line.find(TournamentResultLog::kSeedKey);
    if (seed == line.end() || !seed->is_number_unsigned() ||
        seed->get<std::uint64_t>() > UINT32_MAX)
        return Quoted(TournamentResultLog::kSeedKey) +
               " must be a whole number from 0 to 4294967295";
    into.seed = static_cast<std::uint32_t>(seed->get<std::uint64_t>());
    const auto score = line.find(TournamentResultLog::kScoreKey);
    if (score == line.end() || !(score->is_null() || IsInt(*score)))
        return Quoted(TournamentResultLog::kScoreKey) + " must be a whole number or null";
    if (!score->is_null())
        into.score = score->get<int>();
    return {};
}

// Scores 40, null, 25 give played 3, best 40, last 25; an aborted match counts but leaves best
// alone.
void Add(TournamentScores& scores, const Entry& entry) {
    ++scores.played;
    scores.lastScore = entry.score;
    scores.lastSeed = entry.seed;
    if (entry.score)
        scores.best = std::max(scores.best.value_or(*entry.score), *entry.score);
}

}  // namespace

LobbyResults LobbyResults::Load() {
    const std::string path = TournamentResultLog::Path().string();
    return Parse(platform::Files::ReadAll(path).value_or(""), path);
}

LobbyResults LobbyResults::Parse(std::string_view text, std::string_view sourceName) {
    LobbyResults results;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a final newline, find gives npos and the text's size ends the line; start then
        // lies past the size and the loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank lines count too, so warnings give the line number an editor shows.
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos)
            continue;
        Entry entry;
        const json parsed = json::parse(line, nullptr, false);
        const Problem problem =
            parsed.is_discarded() ? Problem("not valid JSON") : ReadEntry(parsed, entry);
        if (!problem.empty()) {
            platform::Log::Warning("LobbyResults: " + std::string(sourceName) + " line " +
                                   std::to_string(lineNumber) + " skipped: " + problem);
            continue;
        }
        // Only a good entry reaches the map, so Of stays null for a tournament with nothing but
        // bad lines.
        Add(results._byTournament[entry.tournament], entry);
    }
    return results;
}

const TournamentScores* LobbyResults::Of(std::string_view tournament) const {
    const auto found = _byTournament.find(tournament);
    return found == _byTournament.end() ? nullptr : &found->second;
}
