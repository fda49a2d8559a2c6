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
constexpr const char* kTwoCleanTricks = "2C 3C 4C 5C 6C 7C 8C 9C";
constexpr const char* kThreeCleanTricks = "2C 3C 4C 5C 6C 7C 8C 9C 2D 3D 4D 5D";

struct DefenceCase {
    const char* name;
    // What each seat has taken this hand; seat 0 is the bot.
    std::array<const char*, 4> taken;
    // The trick so far, from the leader's seat on.
    const char* trick;
    const char* choosable;
    const char* expected;
    int leader = kShooter;
    bool heartsBroken = false;
    // An earlier trick of the hand, from seat 0 on: who failed to follow it.
    const char* earlierTrick = "";
};

// The bot of seat 0 with the authored tree and strategy.
class BotTree : public AnalysisTable {
protected:
    void SetUp() override {
        AnalysisTable::SetUp();
        values.SetStrats(
            scene.CreateGameObject("Bots").AddComponent<BotsConfig>().GlobalStrategy());
    }

    void RunTree() {
        platform::bt::TreeLoader(HeartsAITaskRegistry())
            .FromResource(BotTreeForSeat(0))
            ->Tick(blackboard);
    }
};

// The bot answering one trick request.
class BotMoonDefence : public BotTree, public testing::WithParamInterface<DefenceCase> {
protected:
    // The bot's card after the trick so far, played from the row's leader on.
    std::string Answer(const DefenceCase& row) {
        for (std::size_t seat = 0; seat < row.taken.size(); ++seat)
            seats[seat]->ReceiveCardsForDiscardPile(Cards(store, row.taken[seat]));
        const CardList earlier = Cards(store, row.earlierTrick);
        for (std::size_t i = 0; i < earlier.size(); ++i)
            round->AddPlayedCard(earlier[i], order[i]);
        round->ClearCardsPlayed();
        const CardList trick = Cards(store, row.trick);
        for (std::size_t i = 0; i < trick.size(); ++i)
            round->AddPlayedCard(trick[i], order[(row.leader + i) % order.size()]);
        round->BrokenHearts = row.heartsBroken;
        offered = Cards(store, row.choosable);
        values.UpdateValues(offered, &*round, false);
        RunTree();
        return Notation(values.SelectedCards());
    }
};

TEST_P(BotMoonDefence, PlaysTheExpectedCard) {
    const DefenceCase& row = GetParam();
    EXPECT_EQ(Answer(row), row.expected);
}

template <class Case>
std::string RowName(const testing::TestParamInfo<Case>& info) {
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
        DefenceCase{"VoidShedsALowHeartAndKeepsTheHighOne",
                    {"", "", "2H 3H 4H 5H", ""},
                    "AD 3D",
                    "QS 9S 4H KH",
                    "4H"},
        DefenceCase{"TakesACleanTrickWithItsLowestWinner",
                    {"", "", "2H 3H 4H 5H", ""},
                    "9C 3C",
                    "2C JC KC",
                    "JC"},
        // Below four points most hands are no moon yet: penalty cards may still go.
        DefenceCase{"EarlyTheQueenStillGoesToThem", {"", "", "2H", ""}, "AD 3D", "QS 9S KH", "QS"},
        DefenceCase{"EarlyAHeartGoesOnlyTheLowest", {"", "", "2H", ""}, "AD 3D", "4H KH 9S", "4H"},
        // Seat 1, still to play, has run out of clubs: its penalty cards would land on the trick.
        DefenceCase{"EarlyTakesTheTrickBeforeAPlayerOutOfItsSuit",
                    {"", "", "2H", ""},
                    "9C 5C",
                    "7C JC",
                    "JC",
                    kShooter,
                    true,
                    "2C 8D 3C 4C"},
        DefenceCase{"EarlyDucksACleanTrickOtherwise", {"", "", "2H", ""}, "9C 5C", "7C JC", "7C"},
        DefenceCase{"NoDefenceOnceAnotherPlayerHasTakenOne",
                    {"", "", "2H 3H 4H 5H", "6H"},
                    "AD 3D",
                    "QS 9S KH",
                    "QS"}),
    RowName<DefenceCase>);

// Seat 3 leads with the shooter still to play after the bot, or seat 1 with the shooter
// after it and before the bot; seat 0 leads a trick of its own.
INSTANTIATE_TEST_SUITE_P(
    OnTricksTheShooterIsNotWinning, BotMoonDefence,
    testing::Values(
        DefenceCase{"LeadsTheHighestHeartLeft",
                    {"", "", kTenHeartsAndTheQueen, ""},
                    "",
                    "3C 9D QH AH",
                    "AH",
                    0},
        DefenceCase{"LeadsTheKingOnceTheAceIsTaken",
                    {"", "", "2H 3H 4H 5H AH", ""},
                    "",
                    "3C 9D 6H KH",
                    "KH",
                    0},
        // A lower heart would only feed the shooter: the lead is kept away from them.
        DefenceCase{"WithoutTheHighestHeartLeadsItsHighestClubFromFourPoints",
                    {"", "", "2H 3H 4H 5H", ""},
                    "",
                    "3C JC 9D 4H KH",
                    "JC",
                    0},
        DefenceCase{"LeadsTheHighestDiamondLeftToKeepTheLead",
                    {"", "AD 2C 3C 4C", "2H 3H 4H 5H", ""},
                    "",
                    "5C 9D KD 4H KH",
                    "KD",
                    0},
        DefenceCase{"WithoutClubsOrDiamondsLeadsItsHighestSpade",
                    {"", "", "2H 3H 4H 5H", ""},
                    "",
                    "9S KS 4H",
                    "KS",
                    0},
        DefenceCase{"LeadsLowInASuitTheShooterHasRunOutOf",
                    {"", "", "2H 3H 4H 5H", ""},
                    "",
                    "3C JC 8D QD 4H KH",
                    "8D",
                    0,
                    true,
                    "2D 5D 9C 7D"},
        DefenceCase{"ASuitOnlyAnotherPlayerHasRunOutOfChangesNothing",
                    {"", "", "2H 3H 4H 5H", ""},
                    "",
                    "3C JC 8D QD 4H KH",
                    "JC",
                    0,
                    true,
                    "2D 5D 7D 9C"},
        DefenceCase{
            "LeadsLowBelowFourPoints", {"", "", "2H 3H 4H", ""}, "", "3C 9D 4H KH", "3C", 0},
        DefenceCase{"LeadsLowWithoutAHeart", {"", "", "2H 3H 4H 5H", ""}, "", "3C 9D QS", "3C", 0},
        // Kept back, the queen would mostly end on a trick the shooter wins.
        DefenceCase{"DropsTheQueenEvenWhileTheShooterIsToPlay",
                    {"", "", "2H 3H 4H 5H", ""},
                    "9C",
                    "QS KH 8D 2D",
                    "QS",
                    3},
        // Nobody can beat the ace: the trick and the lead are the bot's, not the shooter's.
        DefenceCase{"TakesTheTrickWithTheHighestCardLeftBeforeTheShooter",
                    {"", "", "2H 3H 4H 5H", ""},
                    "9D",
                    "3D AD",
                    "AD",
                    3},
        DefenceCase{"DucksBeforeTheShooterWhileAHigherCardIsOut",
                    {"", "", "2H 3H 4H 5H", ""},
                    "9D",
                    "3D KD",
                    "3D",
                    3},
        DefenceCase{"DropsTheQueenWhenTheShooterCannotFollow",
                    {"", "", "2H 3H 4H 5H", ""},
                    "9C",
                    "QS KH 8D 2D",
                    "QS",
                    3,
                    true,
                    "2C 5C 9D 7C"},
        DefenceCase{"DropsTheQueenOnceTheShooterHasPlayed",
                    {"", "", "2H 3H 4H 5H", ""},
                    "9C 3C 5C",
                    "QS KH 8D",
                    "QS",
                    1},
        DefenceCase{"DropsItsHighestHeartOnceTheShooterHasPlayed",
                    {"", "", "2H 3H 4H 5H QS", ""},
                    "9C 3C 5C",
                    "4H KH 8D",
                    "KH",
                    1}),
    RowName<DefenceCase>);

// Nobody has taken a penalty card yet; seat 2 leads and the bot is void in its suit.
INSTANTIATE_TEST_SUITE_P(
    BeforeAnyPenaltyCard, BotMoonDefence,
    testing::Values(
        DefenceCase{"ThrowsALowHeartAndKeepsAHighOneFromAWinnerOfThreeTricks",
                    {"", "", kThreeCleanTricks, ""},
                    "AD 7D",
                    "9C 3H KH",
                    "3H"},
        DefenceCase{"ThrowsItsHighestHeartToAPlayerWhoHasWonTwoTricks",
                    {"", "", kTwoCleanTricks, ""},
                    "AD 3D",
                    "9C 3H KH",
                    "KH"},
        DefenceCase{"ThrowsItsHighestHeartToAPlayerWhoHasWonNoTrick",
                    {"", "", "", ""},
                    "AD 3D",
                    "9C 3H AH",
                    "AH"},
        DefenceCase{"ThrowsItsHighestHeartWithoutALowOne",
                    {"", "", kThreeCleanTricks, ""},
                    "AD 7D",
                    "9C 7H AH",
                    "AH"},
        // The top diamond is kept for later: it stops a run in diamonds.
        DefenceCase{"DucksACleanTrickOfAPlayerWhoHasWonThree",
                    {"", "", kThreeCleanTricks, ""},
                    "JD 6D",
                    "7D AD",
                    "7D"},
        DefenceCase{"DucksACleanTrickOfAPlayerWhoHasWonTwo",
                    {"", "", kTwoCleanTricks, ""},
                    "JD 6D",
                    "7D AD",
                    "7D"},
        DefenceCase{"ThrowsTheQueenOfSpadesFirst",
                    {"", "", kThreeCleanTricks, ""},
                    "AD 7D",
                    "QS 3H AH",
                    "QS"},
        // The first penalty cards are in the trick: its winner becomes the only possible
        // shooter, and the bot's hearts from ten up are what can stop them.
        DefenceCase{"KeepsItsHighHeartsOffATrickWithTheFirstHeart",
                    {"", "", "", ""},
                    "AD 3H",
                    "9C 4H KH",
                    "9C"},
        DefenceCase{"KeepsItsHighHeartsOffATrickWithTheQueen",
                    {"", "", "", ""},
                    "AD QS",
                    "9C 8D 4H AH",
                    "8D"},
        DefenceCase{"ThrowsItsHighestHeartWhenNoneIsFromTenUp",
                    {"", "", "", ""},
                    "AD 3H",
                    "9C 4H 9H",
                    "9H"},
        DefenceCase{"ThrowsItsHighestHeartWithoutAClubOrDiamond",
                    {"", "", "", ""},
                    "AD 3H",
                    "9S 4H KH",
                    "KH"},
        DefenceCase{
            "ThrowsTheQueenOnATrickWithTheFirstHeart", {"", "", "", ""}, "AD 3H", "9C QS KH", "QS"},
        // Whoever takes the hand's first hearts is the only possible shooter: the bot takes
        // them itself when it can, last to play or not.
        DefenceCase{
            "TakesTheFirstHeartsWithItsLowestWinner", {"", "", "", ""}, "9D 3H", "7D JD KD", "JD"},
        DefenceCase{"TakesTheFirstHeartsWithTheHighestCardLeft",
                    {"", "", "", ""},
                    "9D 3H",
                    "7D JD AD",
                    "AD"},
        DefenceCase{
            "TakesTheFirstHeartsLastToPlay", {"", "", "", ""}, "9D 3H 5D", "7D JD", "JD", 1},
        DefenceCase{
            "DucksTheFirstHeartsWithTheQueen", {"", "", "", ""}, "9D QS 3H", "7D JD", "7D", 1},
        DefenceCase{"DucksHeartsOnceTwoPlayersHaveTakenPenaltyCards",
                    {"", "2H", "", "4H"},
                    "9D 3H",
                    "7D JD KD",
                    "7D"},
        // Taken, the trick would cost the high card that can later stop a run in the suit.
        DefenceCase{"LastToPlayDucksACleanTrick", {"", "", "", ""}, "9D 3D 5D", "7D JD", "7D", 1},
        DefenceCase{"ThrowsTheHighestHeartOnceTwoPlayersHaveTakenPenaltyCards",
                    {"", "2H", kThreeCleanTricks, "4H"},
                    "AD 7D",
                    "9C 3H AH",
                    "AH"}),
    RowName<DefenceCase>);

// Two players hold penalty cards: nobody can shoot, and the bot leads a trick of its own.
INSTANTIATE_TEST_SUITE_P(OnceTheMoonIsStopped, BotMoonDefence,
                         testing::Values(DefenceCase{"LeadsItsLowestHeartOnceHeartsAreBroken",
                                                     {"", "2H", "3H", ""},
                                                     "",
                                                     "2C 5H 6H KH",
                                                     "5H",
                                                     0,
                                                     true},
                                         DefenceCase{"LeadsALowClubWhileHeartsAreUnbroken",
                                                     {"", "QS", "3H", ""},
                                                     "",
                                                     "3C 5H",
                                                     "3C",
                                                     0},
                                         DefenceCase{"LeadsALowClubRatherThanAHeartAboveSix",
                                                     {"", "2H", "3H", ""},
                                                     "",
                                                     "3C 7H KH",
                                                     "3C",
                                                     0,
                                                     true}),
                         RowName<DefenceCase>);

struct PassCase {
    const char* name;
    const char* hand;
    // The three cards passed, in the order the tree marked them.
    const char* expected;
};

// The bot answering a passing request.
class BotPass : public BotTree, public testing::WithParamInterface<PassCase> {};

TEST_P(BotPass, PassesTheExpectedCards) {
    offered = Cards(store, GetParam().hand);
    values.UpdateValues(offered, nullptr, true);
    RunTree();
    values.CalculateDecision();
    EXPECT_EQ(Notation(values.SelectedCards()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ThreeCards, BotPass,
                         testing::Values(
                             // The king is what stops a moon from whoever receives the ace.
                             PassCase{"TheAceOfHeartsButNotTheKing",
                                      "2C 3C 4C 5D 6D 7D 2S 3S 4S 2H 3H KH AH", "AH 3H 7D"},
                             PassCase{"TheKingOfHeartsWithoutTheAce",
                                      "2C 3C 4C 5D 6D 7D 2S 3S 4S 2H 3H QH KH", "QH KH 7D"},
                             PassCase{"EvenAGuardedQueenOfSpades",
                                      "2C 3C 4C 2D 3D 4D 2S 5S 8S QS KS AS 2H", "QS AS KS"}),
                         RowName<PassCase>);

// Who holds the ace and the king of hearts together is the likeliest shooter: a long
// heart suit keeps its top heart rather than hand the receiver the other half.
INSTANTIATE_TEST_SUITE_P(
    LongHearts, BotPass,
    testing::Values(PassCase{"FiveHeartsKeepTheKing", "2C 3C 4C 5D 6D 7D 2S 3S 2H 3H 4H QH KH",
                             "QH 4H 7D"},
                    PassCase{"FiveHeartsKeepTheAceWithoutTheKing",
                             "2C 3C 4C 5D 6D 7D 2S 3S 2H 3H 4H QH AH", "QH 4H 7D"},
                    PassCase{"FiveHeartsWithTheKingStillPassTheAce",
                             "2C 3C 4C 5D 6D 7D 2S 3S 2H 3H 4H KH AH", "AH 4H 7D"},
                    PassCase{"SixHeartsKeepTheAceAndTheKing",
                             "2C 3C 4C 5D 6D 2S 3S 2H 3H 4H 5H KH AH", "5H 6D 4C"},
                    PassCase{"SixHeartsKeepTheAceWithoutTheKing",
                             "2C 3C 4C 5D 6D 2S 3S 2H 3H 4H 5H QH AH", "QH 5H 6D"}),
    RowName<PassCase>);

// A short club or diamond suit goes whole, before the high hearts that would fill the pass;
// the shortest first.
INSTANTIATE_TEST_SUITE_P(
    ShortSideSuits, BotPass,
    testing::Values(
        PassCase{"ASingleCard", "5C 2D 3D 4D 5D 2S 3S 4S 2H 3H 4H JH QH", "5C QH JH"},
        PassCase{"TwoCardsWithAHighOne", "2C 3C 4C 5C 3D QD 2S 3S 4S 2H 3H 4H JH", "QD 3D JH"},
        PassCase{"TwoLowCardsStay", "2C 3C 4C 5C 3D 4D 2S 3S 4S 2H 3H 4H JH", "JH 4D 5C"},
        PassCase{"ThreeCardsWithAKing", "2C 3C 4C 5C 3D 4D KD 2S 3S 2H 3H 4H JH", "KD 4D 3D"},
        PassCase{"ThreeCardsBelowTheQueenStay", "2C 3C 4C 5C 3D 4D JD 2S 3S 2H 3H 4H JH",
                 "JH JD 5C"},
        PassCase{"TheShorterSuitFirst", "5C 3D 8D KD 2S 3S 4S 5S 2H 3H 4H 5H 6H", "5C KD 8D"}),
    RowName<PassCase>);

}  // namespace
