#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "AnalysisTable.h"
#include "ai/BotsConfig.h"
#include "ai/HeartsAIBrainFactory.h"
#include "ai/HeartsAITasks.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/bt/TreeLoader.h"
#include "support/NamedCase.h"

namespace {

using testsupport::PrintTo;

constexpr int kShooter = 2;
constexpr const char* kTenHeartsAndTheQueen = "2H 3H 4H 5H 6H 7H 8H 9H TH JH QS";

struct DefenceCase {
    const char* name;
    // What each seat has taken this hand; seat 0 is the bot.
    std::array<const char*, 4> taken;
    // The trick so far, led by the shooter in seat 2 and followed by seat 3.
    const char* trick;
    const char* choosable;
    const char* expected;
};

// The bot of seat 0 answering one trick request with the authored tree and strategy.
class BotMoonDefence : public AnalysisTable, public testing::WithParamInterface<DefenceCase> {
protected:
    void SetUp() override {
        AnalysisTable::SetUp();
        values.SetStrats(
            scene.CreateGameObject("Bots").AddComponent<BotsConfig>().GlobalStrategy());
    }

    // The bot's card after the trick so far, played from seat 2 on.
    std::string Answer(const DefenceCase& row) {
        for (std::size_t seat = 0; seat < row.taken.size(); ++seat)
            seats[seat]->ReceiveCardsForDiscardPile(Cards(store, row.taken[seat]));
        const CardList trick = Cards(store, row.trick);
        for (std::size_t i = 0; i < trick.size(); ++i)
            round->AddPlayedCard(trick[i], order[(kShooter + i) % order.size()]);
        offered = Cards(store, row.choosable);
        values.UpdateValues(offered, &*round, false);
        platform::bt::TreeLoader(HeartsAITaskRegistry())
            .FromResource(BotTreeForSeat(0))
            ->Tick(blackboard);
        return Notation(values.SelectedCards());
    }
};

TEST_P(BotMoonDefence, PlaysTheExpectedCard) {
    const DefenceCase& row = GetParam();
    EXPECT_EQ(Answer(row), row.expected);
}

std::string RowName(const testing::TestParamInfo<DefenceCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    AgainstTheOnlyPlayerWithPenaltyCards, BotMoonDefence,
    testing::Values(
        DefenceCase{"TakesTheKingOfHeartsWithTheAce",
                    {"", "", kTenHeartsAndTheQueen, ""},
                    "KH 3C",
                    "QH AH",
                    "AH"},
        DefenceCase{"TakesAHeartTrickWithItsLowestWinner",
                    {"", "", kTenHeartsAndTheQueen, ""},
                    "QH 3C",
                    "KH AH",
                    "KH"},
        DefenceCase{"WithoutAWinnerKeepsItsHighHeart",
                    {"", "", "2H 3H 4H 5H 6H QS", ""},
                    "AH 7H",
                    "8H KH",
                    "8H"},
        DefenceCase{"VoidThrowsNeitherTheQueenNorAHeart",
                    {"", "", "2H 3H 4H 5H", ""},
                    "AD 3D",
                    "QS 9S KH",
                    "9S"},
        DefenceCase{"TakesACleanTrickWithItsLowestWinner",
                    {"", "", "2H 3H 4H 5H", ""},
                    "9C 3C",
                    "2C JC KC",
                    "JC"},
        // Below four points most hands are no moon yet: penalty cards may still go.
        DefenceCase{"EarlyTheQueenStillGoesToThem", {"", "", "2H", ""}, "AD 3D", "QS 9S KH", "QS"},
        DefenceCase{"EarlyAHeartGoesOnlyTheLowest", {"", "", "2H", ""}, "AD 3D", "4H KH 9S", "4H"},
        DefenceCase{"NoDefenceOnceAnotherPlayerHasTakenOne",
                    {"", "", "2H 3H 4H 5H", "6H"},
                    "AD 3D",
                    "QS 9S KH",
                    "QS"}),
    RowName);

}  // namespace
