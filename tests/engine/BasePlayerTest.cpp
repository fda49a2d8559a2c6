/*
 * Checks a player's part in a hand: which cards it may play, how it reports a selection, and how
 * its hand and discard pile change. Players are seated at a scoring table and driven directly,
 * with a RoundDescription filled in by hand in place of a running game. Answers come back along
 * two paths, the shared event system for a single played card and the player's own OnDecisionMade
 * for a pass, and DecisionListener records both. Cards are written in short notation, such as QS
 * for the queen of spades, and the expected lists are in hand order.
 */
#include "engine/BasePlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardNotation.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/RoundDescription.h"
#include "engine/events/CardTrickPlay.h"
#include "engine/events/ScoreTracking.h"
#include "engine/events/TrickTurnInfo.h"
#include "rules/ScoringTable.h"
#include "support/NamedCase.h"

namespace {

using testsupport::ScoringTable;

// Hears what a running turn and the table hear from a player.
class DecisionListener {
public:
    // Subscribes for the listener's whole life. The destructor binds the same method and object
    // again, which compares equal to this callback and so finds the subscription.
    DecisionListener() {
        EventSystemHandler::Instance().SubscribeToEvent(
            EventsIDs::ON_TRICK_CARD_PLAYED,
            EventCallback::Bind<&DecisionListener::OnPlayed>(this));
    }
    ~DecisionListener() {
        EventSystemHandler::Instance().UnsubscribeToEvent(
            EventsIDs::ON_TRICK_CARD_PLAYED,
            EventCallback::Bind<&DecisionListener::OnPlayed>(this));
    }
    // The subscription holds this object's address. A copy would not be subscribed itself, yet its
    // destructor would still try to unsubscribe.
    DecisionListener(const DecisionListener&) = delete;
    DecisionListener& operator=(const DecisionListener&) = delete;

    // The destructor does not undo this subscription. The caller has to unsubscribe from the
    // player before the listener goes out of scope, or the player keeps a callback to a dead
    // object.
    void Listen(BasePlayer& player) {
        player.OnDecisionMade.Subscribe(
            BasePlayer::DecisionCallback::Bind<&DecisionListener::OnDecisionMade>(this));
    }

    void OnDecisionMade(const BasePlayer& player) { decided.push_back(&player); }
    void OnPlayed(const void* sender, const IEventInfo* info) {
        // The cast gives null for a record of another type, and the assertion then leaves this
        // handler before the record is used.
        const auto* play = dynamic_cast<const CardTrickPlay*>(info);
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(sender, play->PlayedBy);
        played.push_back(play->PlayedBy->Name() + " " + Notation({play->CardPlayed}));
    }

    std::vector<const BasePlayer*> decided;
    std::vector<std::string> played;
};

class BasePlayerTest : public ScoringTable {
protected:
    BasePlayerTest() { SeatPlayers(); }

    // Plays the part of the selection event: the fixture is the sender, and the record lives only
    // for the length of the call. Tests read the selection afterwards, so the player has to keep
    // the cards itself.
    void Select(BasePlayer& player, std::string_view cards) {
        TrickTurnInfo info;
        info.SelectedCards = Cards(store, cards);
        player.OnCardsSelected(this, &info);
    }
};

// One row of the legal-card rule: a hand, the trick so far and what may be played.
struct LegalCase {
    const char* name;
    const char* hand;
    std::optional<Suit> ledSuit;
    bool firstTrick;
    bool heartsBroken;
    const char* legal;
    // The configured starting card; the two of clubs unless a reduced deck moves it.
    Rank startingRank = Rank::Two;
};
using testsupport::PrintTo;

class LegalCardsTest : public BasePlayerTest, public testing::WithParamInterface<LegalCase> {};

TEST_P(LegalCardsTest, OffersExactlyTheCardsTheRulesAllow) {
    const LegalCase& row = GetParam();
    TablePlayer& player = Bot(1);
    player.ReceiveCards(Cards(store, row.hand));
    std::vector<BasePlayer*> players{&player};
    // The round has just this one player, as the rule depends on the hand and the round's fields
    // and not on the other seats.
    RoundDescription round(players, 0, Suit::Clubs, row.startingRank);
    round.CurrentSuit = row.ledSuit;
    round.IsFirstTrick = row.firstTrick;
    round.BrokenHearts = row.heartsBroken;

    player.RequestTrickCard(round);

    // The rule is checked twice, once through the cards offered on a request and once by asking
    // for it directly, so the two cannot drift apart.
    EXPECT_EQ(Notation(player.offeredCards), row.legal);
    EXPECT_EQ(Notation(player.GetPlayableCardsForTrick(round).List()), row.legal);
}

// The first-trick rows show an order of fallbacks for a player without clubs. QS 2H 3H 4D must
// give 4D, the one card without a penalty; 2H QS 3H has none, so the queen goes before the hearts;
// 2H 3H leaves either heart. In later tricks a void player may discard freely, and unbroken hearts
// restrict only the leader, who may still lead one when the hand holds nothing else.
INSTANTIATE_TEST_SUITE_P(
    BasePlayer, LegalCardsTest,
    testing::Values(LegalCase{"FirstTrickLeaderPlaysTheStartingCardOnly", "AS 5C 2C KH",
                              std::nullopt, true, false, "2C"},
                    LegalCase{"ReducedDeckLeaderPlaysItsStartingCard", "9C 8C AH", std::nullopt,
                              true, false, "8C", Rank::Eight},
                    LegalCase{"FirstTrickLeaderWithoutTheStartingCardAvoidsPenalties",
                              "QS 5C AS KH", std::nullopt, true, false, "5C AS"},
                    LegalCase{"FirstTrickFollowerFollowsClubs", "5C AS 9C 2H", Suit::Clubs, true,
                              false, "5C 9C"},
                    LegalCase{"FirstTrickVoidWithQueenHeartsAndADiamondPlaysTheDiamond",
                              "QS 2H 3H 4D", Suit::Clubs, true, false, "4D"},
                    LegalCase{"FirstTrickVoidWithQueenAndHeartsPlaysTheQueen", "2H QS 3H",
                              Suit::Clubs, true, false, "QS"},
                    LegalCase{"FirstTrickVoidWithHeartsOnlyPlaysAnyHeart", "2H 3H", Suit::Clubs,
                              true, false, "2H 3H"},
                    LegalCase{"FirstTrickVoidKeepsTheQueenBackWhenItCan", "QS 3S", Suit::Clubs,
                              true, false, "3S"},
                    LegalCase{"LeaderCannotLeadHeartsBeforeTheyBreak", "2H 3S 9S", std::nullopt,
                              false, false, "3S 9S"},
                    LegalCase{"LeaderWithHeartsOnlyLeadsAHeart", "2H 5H", std::nullopt, false,
                              false, "2H 5H"},
                    LegalCase{"LeaderLeadsAnythingOnceHeartsAreBroken", "2H 3S", std::nullopt,
                              false, true, "2H 3S"},
                    LegalCase{"FollowerWithTheLedSuitSeesNothingElse", "2D AH 9D KS",
                              Suit::Diamonds, false, false, "2D 9D"},
                    LegalCase{"FollowerFollowsALedHeart", "3H 5C", Suit::Hearts, false, true, "3H"},
                    LegalCase{"VoidFollowerDiscardsAnythingHeartsIncluded", "2H QS 5D", Suit::Clubs,
                              false, false, "2H QS 5D"}),
    [](const testing::TestParamInfo<LegalCase>& info) { return std::string(info.param.name); });

// PlayableCards either refers to the player's hand or owns a filtered list. Void in clubs, the
// player may play the whole hand, so that result is the hand itself and follows later changes:
// once 2H is removed it reads QS 5D. Code that keeps such a result must expect it to shrink.
TEST_F(BasePlayerTest, TheWholeHandComesBackAsTheHandItselfAndAFilteredListAsItsOwn) {
    TablePlayer& player = Bot(1);
    player.ReceiveCards(Cards(store, "2H QS 5D"));
    std::vector<BasePlayer*> players{&player};
    RoundDescription round(players, 0, Suit::Clubs, Rank::Two);
    round.IsFirstTrick = false;
    round.CurrentSuit = Suit::Clubs;
    const PlayableCards voidInClubs = player.GetPlayableCardsForTrick(round);
    // The same round now asks for diamonds, so 5D is the one legal card and the result needs a
    // list of its own.
    round.CurrentSuit = Suit::Diamonds;
    const PlayableCards diamonds = player.GetPlayableCardsForTrick(round);

    player.RemoveCards(CardList{player.Cards().front()});

    EXPECT_TRUE(voidInClubs.IsWholeHand());
    EXPECT_EQ(&voidInClubs.List(), &player.Cards());
    EXPECT_EQ(Notation(voidInClubs.List()), "QS 5D");
    EXPECT_FALSE(diamonds.IsWholeHand());
    EXPECT_EQ(Notation(diamonds.List()), "5D");
}

TEST_F(BasePlayerTest, LogsTheTrickItIsAskedFor) {
    TablePlayer& player = Bot(1);
    player.ReceiveCards(Cards(store, "2C 5D"));
    std::vector<BasePlayer*> players{&player};
    RoundDescription round(players, 0, Suit::Clubs, Rank::Two);
    // Drops what seating and dealing may have logged, so the comparison sees the two requests
    // alone.
    capture.Clear();

    player.RequestTrickCard(round);
    round.IsFirstTrick = false;
    round.CurrentSuit = Suit::Diamonds;
    player.RequestTrickCard(round);

    // With no suit led, the text ends after the colon. In the second line the first-trick part
    // drops out and leaves two spaces in a row.
    EXPECT_EQ(capture.Texts(platform::LogLevel::Info),
              (std::vector<std::string>{
                  "VANTOR :: BasePlayer :: Request trick card: - First Trick of the Round - "
                  "Current suit: ",
                  "VANTOR :: BasePlayer :: Request trick card:  Current suit: Diamonds",
              }));
}

// The size of the selection decides what it means. One card is a trick play: it is announced by
// event, and the decision is left open because the table has yet to animate it. Three cards are a
// pass and are decided at once. Two cards match neither case, so they are stored without a report.
TEST_F(BasePlayerTest, ReportsADecisionByTheNumberOfCardsSelected) {
    struct Case {
        const char* name;
        const char* cards;
        std::vector<std::string> played;
        int decisions;
    };
    const Case cases[] = {
        {"one card is announced for the table to animate", "QS", {"Bot1 QS"}, 0},
        {"three cards are a passing decision at once", "2C 3C 4C", {}, 1},
        {"two cards are only stored", "2C 3C", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecisionListener listener;
        listener.Listen(Bot(1));
        capture.Clear();

        Select(Bot(1), c.cards);

        EXPECT_EQ(Notation(Bot(1).SelectedCards()), c.cards);
        EXPECT_EQ(listener.played, c.played);
        // Builds a list with as many copies of the player as decisions are expected: one entry for
        // three cards, an empty list otherwise.
        EXPECT_EQ(listener.decided, std::vector<const BasePlayer*>(c.decisions, &Bot(1)));
        const std::string dispatchLine =
            "VANTOR :: BasePlayer :: -------- Dispatch ON_TRICK_CARD_PLAYED ♠ Queen from Bot1";
        // The line names the queen of spades, so it must appear in the first case and be absent in
        // the other two.
        EXPECT_EQ(capture.Contains(platform::LogLevel::Info, dispatchLine), !c.played.empty());
        // The player outlives this pass of the loop but the listener does not, so the subscription
        // has to end here.
        Bot(1).OnDecisionMade.Unsubscribe(
            BasePlayer::DecisionCallback::Bind<&DecisionListener::OnDecisionMade>(&listener));
    }
}

// Both a null record and one of another type are ignored, and the earlier two-card selection stays
// as it was.
TEST_F(BasePlayerTest, ASelectionWithoutItsRecordChangesNothing) {
    Select(Bot(1), "2C 3C");
    const ScoreTracking otherRecord;

    Bot(1).OnCardsSelected(this, nullptr);
    Bot(1).OnCardsSelected(this, &otherRecord);

    EXPECT_EQ(Notation(Bot(1).SelectedCards()), "2C 3C");
}

// The two cards look alike but are separate objects. Removing the second must leave the first in
// place; a comparison by suit and rank could take the wrong one or both.
TEST_F(BasePlayerTest, RemovesCardsByIdentityNotByValue) {
    TablePlayer& player = Bot(1);
    const CardList twins = Cards(store, "2C 2C");
    player.ReceiveCards(twins);
    player.ReceiveCards(Cards(store, "QS"));

    player.RemoveCards(CardList{twins[1]});

    ASSERT_EQ(player.Cards().size(), 2u);
    EXPECT_EQ(player.Cards()[0], twins[0]);
    EXPECT_EQ(player.CardDescription(), "♣ Two\n♠ Queen\n");
}

// The answers cover the whole pile, not just the latest trick: in the second row the heart comes
// first and must still count after 4D. The queen of spades is a penalty too, so the third row sets
// both flags. QH with KS in the last row shows that neither the rank nor the suit alone makes the
// queen.
TEST_F(BasePlayerTest, KnowsWhichPenaltyCardsItsDiscardPileHoldsUntilCleared) {
    struct Case {
        const char* tricks[2];
        bool queen;
        bool penalty;
    };
    const Case cases[] = {
        {{"2C 3C", "4D"}, false, false},
        {{"2C 3H", "4D"}, false, true},
        {{"2C", "QS 5D"}, true, true},
        {{"QH KS", "AS"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tricks[0]) + " / " + c.tricks[1]);
        TablePlayer& player = Bot(1);
        for (const char* trick : c.tricks)
            Win(player, trick);
        EXPECT_EQ(player.HasQueenOfSpadesInDiscardPile(), c.queen);
        EXPECT_EQ(player.HasPenaltyCardInDiscardPile(), c.penalty);
        // Also empties the pile for the next row, which uses the same player.
        player.ClearDiscardPile();
        EXPECT_FALSE(player.HasQueenOfSpadesInDiscardPile());
        EXPECT_FALSE(player.HasPenaltyCardInDiscardPile());
    }
}

// One event clears the hand, the selected list and the single selected card. The discard pile has
// to survive it, so 5D is won beforehand to show that it stays.
TEST_F(BasePlayerTest, TheNextHandRequestEmptiesTheHandAndTheSelection) {
    TablePlayer& player = Bot(1);
    player.ReceiveCards(Cards(store, "2C 3C 4C"));
    Select(player, "2C 3C 4C");
    Win(player, "5D");

    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_NEXT_ROUND_REQUESTED, this);

    EXPECT_TRUE(player.Cards().empty());
    EXPECT_TRUE(player.SelectedCards().empty());
    EXPECT_EQ(player.SelectedCard(), nullptr);
    EXPECT_EQ(Notation(player.DiscardPile()), "5D") << "the game clears the piles itself";
}

}  // namespace
