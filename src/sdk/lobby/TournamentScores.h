#pragma once

#include <cstdint>
#include <optional>

// What the player has done in one tournament, as the results log tells it.
struct TournamentScores {
    // Matches ended, aborted ones included.
    int played = 0;
    // The highest score reported; none while every match was aborted.
    std::optional<int> best;
    // The most recent match: its score (none when it was aborted) and its seed.
    std::optional<int> lastScore;
    std::uint32_t lastSeed = 0;

    bool operator==(const TournamentScores&) const = default;
};
