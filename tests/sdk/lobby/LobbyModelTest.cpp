/*
 * Checks that the lobby has one row for each tournament of the catalog, in the catalog's order,
 * with its results joined on by name.
 */
#include "sdk/lobby/LobbyModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(LobbyModel, ARowPerOfferedTournamentInCatalogOrderWithItsResults) {
    const TournamentCatalog catalog = TournamentCatalog::Parse(R"([
        {"name": "Quick Match", "matchType": "practice", "cash": false,
         "parameters": {"match_length": "120"}},
        {"name": "Practice", "matchType": "practice", "cash": false},
        {"name": "Hard Bots", "matchType": "cash", "cash": true}
    ])");
    // "Retired Cup" is in the log but not in the catalog, so its result must not add a row.
    const LobbyResults results =
        LobbyResults::Parse(R"({"tournament":"Hard Bots","seed":3,"score":900})"
                            "\n"
                            R"({"tournament":"Retired Cup","seed":4,"score":100})"
                            "\n",
                            "results.jsonl");

    const LobbyModel model(catalog, results);
    std::vector<std::string> names;
    for (const LobbyRow& row : model.Rows())
        names.push_back(row.tournament.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Quick Match", "Practice", "Hard Bots"}));
    EXPECT_EQ(model.Rows()[0].tournament.parameters, (MatchRules{{"match_length", "120"}}));
    EXPECT_FALSE(model.Rows()[0].scores);
    EXPECT_FALSE(model.Rows()[1].scores);
    // One match played, with 900 as both best and last score, and 3 as its seed.
    EXPECT_EQ(model.Rows()[2].scores, (TournamentScores{1, 900, 900, 3}));
}
