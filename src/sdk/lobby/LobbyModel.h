#pragma once

#include <vector>

#include "sdk/TournamentCatalog.h"
#include "sdk/lobby/LobbyResults.h"
#include "sdk/lobby/LobbyRow.h"

// What the lobby shows: one row per tournament on offer, in the catalog's order, each
// with the player's results in it. Results of tournaments no longer offered are not
// shown.
class LobbyModel {
public:
    LobbyModel(const TournamentCatalog& catalog, const LobbyResults& results);
    // The shipped catalog with the data folder's results, as they are now.
    static LobbyModel Load();

    const std::vector<LobbyRow>& Rows() const { return _rows; }

private:
    std::vector<LobbyRow> _rows;
};
