/*
 * Checks how HeartsGameRound::SortByTotals places players by their match totals, lowest first, and
 * above all what happens to ties. Each case gives its players discard piles worth the wanted
 * totals, has the score tracking count them, sorts the playing order in place and compares the
 * names. Two and four players keep tied players in playing order, while three players can come out
 * with a tie reversed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardNotation.h"
#include "cards/CardStore.h"
#include "engine/EventSystemHandler.h"
#include "engine/TurnTestPlayer.h"
#include "game/HeartsGameRound.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "rules/PlayerScoreTracking.h"
#include "rules/RulesController.h"
#include "support/NamedCase.h"
#include "support/SceneTest.h"

namespace {

using testsupport::PrintTo;

// Indexed by the wanted total: the entry at index n holds n hearts at one point each, so a case
// may use totals from 0 to 5.
constexpr const char* kHearts[] = {"", "2H", "2H 3H", "2H 3H 4H", "2H 3H 4H 5H", "2H 3H 4H 5H 6H"};

struct SortCase {
    const char* name;
    // The players in the last trick's playing order, with their match totals.
    std::vector<std::string> players;
    // Runs parallel to `players`: entry i is the total of player i.
    std::vector<int> totals;
    std::vector<std::string> places;
};

class HeartsGameRoundSort : public testsupport::SceneTest,
                            public testing::WithParamInterface<SortCase> {
protected:
    void TearDown() override { EventSystemHandler::Instance().CleanAllEvents(); }

    // Declared before the rules, so that what they log while starting is captured too.
    platform::LogCapture log;
    RulesController& rules = scene.CreateGameObject("Match").AddComponent<RulesController>();
    CardStore store;
};

TEST_P(HeartsGameRoundSort, PlacesByMatchTotalWithThePlayerCountsTieRule) {
    const SortCase& row = GetParam();
    // Owns the players, while `order` merely points at them; sorting moves the pointers and leaves
    // the seats where they are.
    std::vector<std::unique_ptr<TurnTestPlayer>> seats;
    std::vector<BasePlayer*> order;
    for (std::size_t i = 0; i < row.players.size(); ++i) {
        seats.push_back(std::make_unique<TurnTestPlayer>(rules, row.players[i]));
        seats.back()->ReceiveCardsForDiscardPile(Cards(store, kHearts[row.totals[i]]));
        order.push_back(seats.back().get());
    }
    // The sort works on tracked totals, so the piles have to be counted first.
    for (BasePlayer* player : order)
        player->PlayerScoreTracking().CalculateHearts();

    HeartsGameRound::SortByTotals(order);

    std::vector<std::string> places;
    for (const BasePlayer* player : order)
        places.push_back(player->Name());
    EXPECT_EQ(places, row.places);
}

INSTANTIATE_TEST_SUITE_P(
    Ties, HeartsGameRoundSort,
    testing::Values(
        SortCase{"TwoTiedKeepTheirOrder", {"A", "B"}, {3, 3}, {"A", "B"}},
        SortCase{"TwoLargerFirstSwaps", {"A", "B"}, {4, 1}, {"B", "A"}},
        SortCase{"ThreeInOrderStay", {"A", "B", "C"}, {1, 2, 3}, {"A", "B", "C"}},
        SortCase{"ThreeReversed", {"A", "B", "C"}, {3, 2, 1}, {"C", "B", "A"}},
        // (first, third) moves the smallest forward past both, reversing the tie.
        SortCase{
            "ThreeTieAheadOfASmallerTotalIsReversed", {"A", "B", "C"}, {5, 5, 3}, {"C", "B", "A"}},
        SortCase{"ThreeTieBehindASmallerTotalStays", {"A", "B", "C"}, {3, 5, 5}, {"A", "B", "C"}},
        SortCase{"ThreeLargerFirst", {"A", "B", "C"}, {5, 3, 5}, {"B", "A", "C"}},
        SortCase{
            "FourTiesKeepPlayingOrder", {"A", "B", "C", "D"}, {5, 3, 5, 3}, {"B", "D", "A", "C"}},
        SortCase{"FourHumanTiedWithABotLaterInTheTrick",
                 {"Bot2", "Human Player", "Bot3", "Bot1"},
                 {4, 4, 0, 5},
                 {"Bot3", "Bot2", "Human Player", "Bot1"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
