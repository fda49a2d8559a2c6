/*
 * Joins each catalog tournament with its logged scores by name.
 */
#include "sdk/lobby/LobbyModel.h"

LobbyModel::LobbyModel(const TournamentCatalog& catalog, const LobbyResults& results) {
    for (const Tournament& tournament : catalog.Tournaments()) {
        LobbyRow& row = _rows.emplace_back(LobbyRow{tournament, std::nullopt});
        // Copied, so rows outlive the results, which Load passes as a temporary.
        if (const TournamentScores* scores = results.Of(tournament.name))
            row.scores = *scores;
    }
}

LobbyModel LobbyModel::Load() {
    return LobbyModel(TournamentCatalog::Load(), LobbyResults::Load());
}
