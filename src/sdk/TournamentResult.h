#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// How one local match ended, as kept in the results log.
struct TournamentResult {
    std::string matchId;
    std::string tournamentName;
    std::uint32_t seed = 0;
    // None for an aborted match.
    std::optional<int> score;
    std::chrono::system_clock::time_point finishedAt;
    // The match's report line as attached to it; empty when none was.
    std::string report{};

    bool IsAborted() const { return !score.has_value(); }
};
