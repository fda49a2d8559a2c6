#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sdk/lobby/TournamentScores.h"

// The player's past results by tournament, summed up from the results log
// (TournamentResultLog) for the lobby.
//
// Reading never throws: a missing file is no results, and a line that cannot be read
// (not JSON, a torn last line, a field missing or of the wrong type) is skipped with
// one warning naming the file and the line.
class LobbyResults {
public:
    // The data folder's log.
    static LobbyResults Load();
    // The results in the text of such a log; sourceName names it in log lines.
    static LobbyResults Parse(std::string_view text, std::string_view sourceName);

    // Null for a tournament without results.
    const TournamentScores* Of(std::string_view tournament) const;

private:
    std::map<std::string, TournamentScores, std::less<>> _byTournament;
};
