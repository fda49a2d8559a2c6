/*
 * Tests the two records of a hand of cards in progress. TrickInfo follows a single trick: who
 * leads it, the led suit, its state and whether hearts or the queen of spades have appeared.
 * RoundDescription passes played cards on to its current trick and adds what reaches beyond one
 * trick, namely the shared player list, the discard piles and which players have failed to follow
 * a suit. Clearing the cards resets the trick but keeps the knowledge about failed follows.
 */
#include "engine/RoundDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TurnTest.h"
#include "engine/TrickInfo.h"

namespace {

class TrickInfoTest : public TurnTest {
protected:
    void SetUp() override { SeatPlayers(4); }

    TrickInfo trick;
};

TEST_F(TrickInfoTest, LeadFollowsTheHighestCardOfTheLeadSuitAndStateCountsTheCards) {
    struct Step {
        const char* card;
        int leadSeat;
        const char* leadCard;
        TrickState state;
    };
    // Each row gives the expected result after its card. 9D beats 5D and takes the lead; AS ranks
    // higher but is off suit, and 3D is too low, so seat 1 keeps it. The state is Closing only
    // when exactly three cards are down.
    const Step steps[] = {
        {"5D", 0, "5D", TrickState::InTheMiddleOf},
        {"9D", 1, "9D", TrickState::InTheMiddleOf},
        {"AS", 1, "9D", TrickState::Closing},
        {"3D", 1, "9D", TrickState::InTheMiddleOf},
    };
    EXPECT_EQ(trick.GetTrickState(), TrickState::Opening);
    EXPECT_TRUE(trick.HasYetToBeOpened());
    for (int seat = 0; seat < 4; ++seat) {
        const Step& step = steps[seat];
        SCOPED_TRACE(step.card);
        trick.AddPlayedCard(&Seat(seat), Cards(store, step.card)[0]);
        EXPECT_EQ(trick.LeadPlayer, &Seat(step.leadSeat));
        EXPECT_EQ(Notation({trick.LeadCard}), step.leadCard);
        EXPECT_EQ(trick.GetTrickState(), step.state);
        EXPECT_EQ(trick.CurrentSuit, Suit::Diamonds);
    }
    EXPECT_EQ(trick.CardsPlayedInTrick.size(), 4u);
    // Index 2 is the third card played, so the cards are stored in playing order with their
    // players.
    EXPECT_EQ(trick.CardsPlayedInTrick[2].Player, &Seat(2));
}

TEST_F(TrickInfoTest, RemembersHeartsAndTheQueenOfSpadesUntilCleared) {
    trick.AddPlayedCard(&Seat(0), Cards(store, "2C")[0]);
    EXPECT_FALSE(trick.HaveHeartsBeenPlayed || trick.HasQueenOfSpadesBeenPlayed);
    trick.AddPlayedCard(&Seat(1), Cards(store, "QS")[0]);
    trick.AddPlayedCard(&Seat(2), Cards(store, "2H")[0]);
    EXPECT_TRUE(trick.HaveHeartsBeenPlayed);
    EXPECT_TRUE(trick.HasQueenOfSpadesBeenPlayed);

    // The flags belong to this one trick, so clearing resets them along with the suit, the lead
    // card and the leader.
    trick.Clear();
    EXPECT_FALSE(trick.HaveHeartsBeenPlayed || trick.HasQueenOfSpadesBeenPlayed);
    EXPECT_FALSE(trick.CurrentSuit.has_value());
    EXPECT_EQ(trick.LeadPlayer, nullptr);
    EXPECT_EQ(trick.LeadCard, nullptr);
    EXPECT_TRUE(trick.HasYetToBeOpened());
}

class RoundDescriptionTest : public TurnTest {
protected:
    void SetUp() override {
        SeatPlayers(4);
        StartHand(0);
    }
};

TEST_F(RoundDescriptionTest, TheFirstCardOfATrickSetsTheLedSuit) {
    round->AddPlayedCard(Cards(store, "7S")[0], &Seat(0));
    // The ace of hearts ranks above the seven of spades but does not follow suit, so seat 0 keeps
    // the lead.
    round->AddPlayedCard(Cards(store, "AH")[0], &Seat(1));
    EXPECT_EQ(round->CurrentSuit, Suit::Spades);
    EXPECT_EQ(round->CardsPlayedInTrick.Size(), 2u);
    EXPECT_EQ(round->CurrentTrickInfo.LeadPlayer, &Seat(0));

    round->ClearCardsPlayed();
    EXPECT_FALSE(round->CurrentSuit.has_value());
    EXPECT_TRUE(round->CardsPlayedInTrick.Empty());
    EXPECT_TRUE(round->CurrentTrickInfo.HasYetToBeOpened());
    // With the old suit cleared, the next card leads again and sets clubs, although seat 1 plays
    // it.
    round->AddPlayedCard(Cards(store, "3C")[0], &Seat(1));
    EXPECT_EQ(round->CurrentSuit, Suit::Clubs);
}

TEST_F(RoundDescriptionTest, SharesTheHandsPlayerList) {
    // Rotates the list after the round was set up, so seat 2 comes first. The round sees this at
    // once because it refers to the hand's list instead of holding a copy.
    std::rotate(order.begin(), order.begin() + 2, order.end());
    EXPECT_EQ(round->Players().front(), &Seat(2));
}

TEST_F(RoundDescriptionTest, FindsTheQueenOfSpadesInAnyDiscardPileUntilThePileIsCleared) {
    Seat(1).ReceiveCardsForDiscardPile(Cards(store, "2C 3C"));
    EXPECT_FALSE(round->IsQueenOfSpadesInADiscardPile());
    Seat(3).ReceiveCardsForDiscardPile(Cards(store, "4C QS"));
    EXPECT_TRUE(round->IsQueenOfSpadesInADiscardPile());
    Seat(3).ReceiveCardsForDiscardPile(Cards(store, "5C"));
    EXPECT_TRUE(round->IsQueenOfSpadesInADiscardPile());
    // The answer comes from what the piles hold now. Once seat 3's pile is emptied the queen is no
    // longer found, even though she was before.
    Seat(3).ClearDiscardPile();
    EXPECT_FALSE(round->IsQueenOfSpadesInADiscardPile());
}

TEST_F(RoundDescriptionTest, RemembersWhoFailedToFollowForTheRestOfTheHand) {
    // Seat 1 follows; seat 2 throws a heart on the spade, seat 3 a club.
    const CardList first = Cards(store, "7S 9S AH 3C");
    // Seat 0 leads 7S and seat 1 follows with 9S, while the cards of seats 2 and 3 mark them as
    // void in spades.
    for (int seat = 0; seat < 4; ++seat)
        round->AddPlayedCard(first[static_cast<std::size_t>(seat)], &Seat(seat));
    // Ends the trick; the voids noted so far have to survive this.
    round->ClearCardsPlayed();
    // The leader of a trick never fails to follow it, whatever it leads.
    round->AddPlayedCard(Cards(store, "5D")[0], &Seat(2));

    EXPECT_FALSE(round->HasShownVoidIn(&Seat(0), Suit::Spades));
    EXPECT_FALSE(round->HasShownVoidIn(&Seat(1), Suit::Spades));
    EXPECT_TRUE(round->HasShownVoidIn(&Seat(2), Suit::Spades));
    EXPECT_TRUE(round->HasShownVoidIn(&Seat(3), Suit::Spades));
    // Throwing a heart shows that spades are missing, and says nothing against seat 2 holding more
    // hearts.
    EXPECT_FALSE(round->HasShownVoidIn(&Seat(2), Suit::Hearts));
    EXPECT_FALSE(round->HasShownVoidIn(&Seat(2), Suit::Diamonds));
}

}  // namespace
