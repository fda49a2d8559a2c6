/*
 * Checks the simplest bot, which despite its name takes cards from the front of what it is given:
 * three of its hand when passing, one playable card in a trick.
 */
#include "ai/RandomAIPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BotTable.h"
#include "cards/CardNotation.h"
#include "cards/CardStore.h"

namespace {

class RandomAIPlayerTest : public BotTable {
protected:
    RandomAIPlayer player{MakeRules(), "Bot2"};
    CardStore store;
};

TEST_F(RandomAIPlayerTest, PassesTheFirstThreeCardsOfItsHand) {
    player.ReceiveCards(Cards(store, "QS AH 2C 9D KH"));

    player.RequestThreeCards();

    EXPECT_EQ(Notation(player.SelectedCards()), "QS AH 2C");
}

TEST_F(RandomAIPlayerTest, PlaysTheFirstPlayableCardAndListsEveryOne) {
    GlobalSettings::ALLOW_DEBUG_LOGS = true;
    std::vector<BasePlayer*> nobody;
    const RoundDescription hand(nobody, 0, Suit::Clubs, Rank::Two);
    // Drops earlier lines, so the playable cards start at index 0.
    log.Clear();

    player.HandleTrickCards(Cards(store, "9D 3D"), hand);

    EXPECT_EQ(Notation(player.SelectedCards()), "9D");
    const std::vector<std::string> lines = log.Texts(platform::LogLevel::Info);
    // At least two lines must exist before indexing; further lines may follow. They keep the order
    // given, 9D before 3D.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "VANTOR :: BasePlayer :: Playable cards for Bot2: \u2666 Nine \n");
    EXPECT_EQ(lines[1], "VANTOR :: BasePlayer :: Playable cards for Bot2: \u2666 Three \n");
}

}  // namespace
