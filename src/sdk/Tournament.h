#pragma once

#include <string>

#include "sdk/MatchRules.h"

// One tournament a player can enter, as listed in assets/tournaments.json.
struct Tournament {
    std::string name;
    std::string matchType;
    bool cash = false;
    // Handed to the match as its rules; keys the match does not set keep their defaults.
    MatchRules parameters;
};
