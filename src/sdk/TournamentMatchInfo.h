#pragma once

#include <string>

// What the service tells the game about the match it starts.
struct TournamentMatchInfo {
    std::string id;
    // The tournament's name, shown in the lobby and sent as the analytics match type.
    std::string name;
    std::string matchType;
    // Played for real money rather than practice currency.
    bool isCash = false;
};
