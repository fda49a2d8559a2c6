#pragma once

#include <optional>

#include "sdk/Tournament.h"
#include "sdk/lobby/TournamentScores.h"

// One tournament as the lobby lists it: what it is and what the player has done in it.
struct LobbyRow {
    Tournament tournament;
    // None before the player's first match of it.
    std::optional<TournamentScores> scores;
};
