/*
 * Checks the search for the one player who holds all the penalty cards taken so far in a hand.
 * Each row fills the four discard piles, makes a trick request and compares the returned player
 * with the seat expected. Hearts and the queen of spades count; the answer is null when nobody or
 * more than one player has them, and also for a passing request.
 */
#include "ai/HeartsAndQueenOfSpades.h"

#include <gtest/gtest.h>

#include <array>

#include "AnalysisTable.h"
#include "support/NamedCase.h"

namespace {

using testsupport::PrintTo;

struct PileCase {
    const char* name;
    // Each seat's discard pile; seat 0 is the bot asking.
    std::array<const char*, 4> piles;
    // The seat expected, or -1 for none.
    int seat;
};

class HeartsAndQueenOfSpadesPiles : public AnalysisTable,
                                    public testing::WithParamInterface<PileCase> {};

TEST_P(HeartsAndQueenOfSpadesPiles, FindsTheOnlyPlayerWithPenaltyCards) {
    const PileCase& row = GetParam();
    for (std::size_t seat = 0; seat < row.piles.size(); ++seat)
        seats[seat]->ReceiveCardsForDiscardPile(Cards(store, row.piles[seat]));
    // The piles are filled before the request, and seats are matched by address below, with a
    // negative seat standing for a null answer.
    const HeartsAIBlackBoard variables = Request("2C", "3D");
    const BasePlayer* expected = row.seat < 0 ? nullptr : seats[row.seat].get();
    EXPECT_EQ(AIAnalysis::HeartsAndQueenOfSpades::GetPlayerWithAll(variables), expected);
}

// One penalty card is enough: 4H alone singles out seat 1. A heart in one pile and the queen in
// another give no answer, and the asking bot can itself be the result.
INSTANTIATE_TEST_SUITE_P(
    Piles, HeartsAndQueenOfSpadesPiles,
    testing::Values(
        PileCase{"NobodyHasTakenATrick", {"", "", "", ""}, -1},
        PileCase{"OnlyOneHasAHeart", {"", "2C 4H 5C 9C", "3D 4D 5D 6D", ""}, 1},
        PileCase{"OnlyOneHasTheQueenOfSpades", {"", "", "", "QS 2S 3S 4S"}, 3},
        PileCase{"HeartAndQueenWithTwoPlayers", {"", "4H 5H 6H 7H", "QS 2S 3S 4S", ""}, -1},
        PileCase{"TheBotItself", {"2H 3H 4H QS", "", "2D 3D 4D 5D", ""}, 0},
        PileCase{"ClubsAndDiamondsDoNotCount", {"2C 3C 4C 5C", "", "2D 3D 4D 5D", ""}, -1}),
    [](const testing::TestParamInfo<PileCase>& info) { return info.param.name; });

using HeartsAndQueenOfSpadesTest = AnalysisTable;

TEST_F(HeartsAndQueenOfSpadesTest, PassingRequestHasNoPlayerWithAll) {
    // Seat 1 would be the answer in a trick request; the null description of a passing request is
    // what makes it null.
    seats[1]->ReceiveCardsForDiscardPile(Cards(store, "4H"));
    offered = Cards(store, "2C 3C 4C");
    values.UpdateValues(offered, nullptr, true);
    EXPECT_EQ(AIAnalysis::HeartsAndQueenOfSpades::GetPlayerWithAll(HeartsAIBlackBoard(blackboard)),
              nullptr);
}

}  // namespace
