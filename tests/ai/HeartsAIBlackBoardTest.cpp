/*
 * Checks a view that finds a bot's values through a behaviour tree blackboard and reads the cards
 * and trick of the current request from them. The values are updated and bound before the view is
 * built. Without usable values the view reports null and its readers throw; during a pass only the
 * trick readers do.
 */
#include "ai/HeartsAIBlackBoard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "ai/HeartsAIValues.h"
#include "cards/CardNotation.h"
#include "engine/RoundDescription.h"
#include "platform/bt/Blackboard.h"
#include "rules/ScoringTable.h"

namespace {

class HeartsAIBlackBoardTest : public testsupport::ScoringTable {
protected:
    // Seating comes first, since the pointers below refer to seated players. Bot(2) owns the
    // values, which is why the view later answers with the name Bot2.
    HeartsAIBlackBoardTest() {
        SeatPlayers();
        players = {human.get(), &Bot(1), &Bot(2), &Bot(3)};
        values.SetPlayer(Bot(2));
    }

    std::vector<BasePlayer*> players;
    HeartsAIValues values;
    platform::bt::Blackboard blackboard;
};

TEST_F(HeartsAIBlackBoardTest, ReadsTheBoundValuesAndTheirTrick) {
    RoundDescription round(players, 0, Suit::Clubs, Rank::Two);
    const CardList played = Cards(store, "KD");
    round.AddPlayedCard(played[0], &Bot(1));
    const CardList choosable = Cards(store, "QS 2D");
    values.UpdateValues(choosable, &round, false);
    HeartsAIBlackBoard::BindValues(blackboard, values);

    const HeartsAIBlackBoard view(blackboard);

    EXPECT_EQ(view.Values(), &values);
    EXPECT_EQ(&view.Blackboard(), &blackboard);
    // Addresses are compared because the view passes on the caller's own list, so that list must
    // outlive its use.
    EXPECT_EQ(&view.AvaliableCards(), &choosable);
    // The queen of spades carries penalty points and the two of diamonds none, so ascending order
    // reverses the input.
    EXPECT_EQ(Notation(view.AvaliableCardsSortedByPenalty()), "2D QS");
    EXPECT_EQ(&view.CardsPlayedInTrick(), &round.CardsPlayedInTrick);
    EXPECT_EQ(&view.CurrentTrickInfo(), &round.CurrentTrickInfo);
    EXPECT_EQ(view.PlayerName(), "Bot2");
}

TEST_F(HeartsAIBlackBoardTest, WithoutBoundValuesTheViewHasNoneAndItsReadersThrow) {
    const HeartsAIBlackBoard missing(blackboard);
    EXPECT_EQ(missing.Values(), nullptr);
    EXPECT_THROW(missing.AvaliableCards(), std::logic_error);
    EXPECT_THROW(missing.PlayerName(), std::logic_error);

    // An int under the key is treated like a missing entry instead of being misread.
    blackboard.Set("Values", 3);
    const HeartsAIBlackBoard wrongType(blackboard);
    EXPECT_EQ(wrongType.Values(), nullptr);
    EXPECT_THROW(wrongType.CurrentTrickInfo(), std::logic_error);
}

TEST_F(HeartsAIBlackBoardTest, TrickReadersThrowDuringAPassingRequest) {
    const CardList choosable = Cards(store, "2C 3C 4C");
    // A pass has no round, so null is given: the cards stay readable, but there is no trick to
    // refer to.
    values.UpdateValues(choosable, nullptr, true);
    HeartsAIBlackBoard::BindValues(blackboard, values);

    const HeartsAIBlackBoard view(blackboard);

    EXPECT_EQ(Notation(view.AvaliableCards()), "2C 3C 4C");
    EXPECT_THROW(view.CardsPlayedInTrick(), std::logic_error);
    EXPECT_THROW(view.CurrentTrickInfo(), std::logic_error);
}

}  // namespace
