/*
 * Tests how a human player is asked for cards and how the answer comes back. A request sends the
 * cards on offer over the event bus, where MarkedCards records them as the table would, and
 * triggers a haptic pulse. The answer arrives as another bus event that sets the player's
 * selection and notifies its decision listeners. Further tests cover which cards are legal, what
 * is logged and when the two of clubs tutorial is requested.
 */
#include "engine/HumanPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardNotation.h"
#include "engine/EventCallback.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/RoundDescription.h"
#include "engine/events/TrickTurnInfo.h"
#include "rules/ScoringTable.h"
#include "services/UserData.h"
#include "services/UserDataManager.h"

namespace {

using platform::HapticPattern;
using testsupport::ScoringTable;

// What the table is asked to enable: "<cards>" or "<cards> +2C tutorial".
class MarkedCards {
public:
    MarkedCards() {
        EventSystemHandler::Instance().SubscribeToEvent(
            EventsIDs::ON_MARK_PLAYABLE_CARDS, EventCallback::Bind<&MarkedCards::OnMarked>(this));
    }
    ~MarkedCards() {
        EventSystemHandler::Instance().UnsubscribeToEvent(
            EventsIDs::ON_MARK_PLAYABLE_CARDS, EventCallback::Bind<&MarkedCards::OnMarked>(this));
    }
    // The bus holds this object's address. A copy would not be subscribed itself, so its marks
    // would stay empty.
    MarkedCards(const MarkedCards&) = delete;
    MarkedCards& operator=(const MarkedCards&) = delete;

    void OnMarked(const void*, const IEventInfo* info) {
        const auto* marked = dynamic_cast<const TrickTurnInfo*>(info);
        // A failed ASSERT only returns from this method, which protects the dereference below; the
        // test itself runs on, marked as failed.
        ASSERT_NE(marked, nullptr);
        marks.push_back(Notation(marked->SelectedCards) +
                        (marked->ShowTwoClubsFtue ? " +2C tutorial" : ""));
    }

    std::vector<std::string> marks;
};

class HumanPlayerTest : public ScoringTable {
protected:
    HumanPlayerTest() { SeatPlayers(); }

    UserData& CreateUserData() {
        return scene.CreateGameObject("UserData").AddComponent<UserDataManager>().theUserData();
    }

    // Kept in the fixture because a round shares the list it is given, so the list has to outlive
    // the round made in a test body.
    std::vector<BasePlayer*> players;
    MarkedCards marked;
};

TEST_F(HumanPlayerTest, OffersTheWholeHandForThePass) {
    human->ReceiveCards(Cards(store, "2C QS AH"));

    human->RequestThreeCards();

    EXPECT_EQ(marked.marks, std::vector<std::string>{"2C QS AH"});
    // The pass is announced with a medium pulse and a trick turn, in the next test, with a light
    // one.
    EXPECT_EQ(hapticsBackend.Triggered(), std::vector<HapticPattern>{HapticPattern::MediumImpact});
}

TEST_F(HumanPlayerTest, OffersItsLegalCardsAndLogsThem) {
    human->ReceiveCards(Cards(store, "5C 9C AH"));
    players = {&Bot(1), human.get()};
    RoundDescription round(players, 0, Suit::Clubs, Rank::Two);
    round.IsFirstTrick = false;
    // Sets the led suit directly instead of playing a card. With clubs led, 5C and 9C are legal
    // and AH is not, because the hand can follow suit.
    round.CurrentSuit = Suit::Clubs;
    // Drops the lines logged while the cards were dealt, so the count below covers the request
    // alone.
    capture.Clear();

    human->RequestTrickCard(round);

    EXPECT_EQ(Notation(human->SelectableCards()), "5C 9C");
    EXPECT_EQ(marked.marks, std::vector<std::string>{"5C 9C"});
    EXPECT_EQ(hapticsBackend.Triggered(), std::vector<HapticPattern>{HapticPattern::LightImpact});
    const std::vector<std::string> lines = capture.Texts(platform::LogLevel::Info);
    // Stops the test before lines is indexed if the count is off. The last two lines name one
    // playable card each, in hand order.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "VANTOR :: BasePlayer :: Playable cards for Human Player: ♣ Five \n");
    EXPECT_EQ(lines[2], "VANTOR :: BasePlayer :: Playable cards for Human Player: ♣ Nine \n");
}

TEST_F(HumanPlayerTest, SelectableWholeHandIsTheHandItself) {
    // The hand has no club, so with clubs led every card may be played.
    human->ReceiveCards(Cards(store, "2H 5D"));
    players = {&Bot(1), human.get()};
    RoundDescription round(players, 0, Suit::Clubs, Rank::Two);
    round.IsFirstTrick = false;
    round.CurrentSuit = Suit::Clubs;

    human->RequestTrickCard(round);
    // Removes a card after the offer was made, to see whether the offer follows the hand.
    human->RemoveCards(CardList{human->Cards().front()});

    // Compares addresses: when everything is playable the offer is the hand's own list, not a
    // copy, so the removed 2H is gone from it and 5D remains.
    EXPECT_EQ(&human->SelectableCards(), &human->Cards());
    EXPECT_EQ(Notation(human->SelectableCards()), "5D");
}

TEST_F(HumanPlayerTest, AsksForTheTwoOfClubsTutorialOnlyOnTheFirstTrickUntilSeen) {
    struct Case {
        const char* name;
        bool firstTrick;
        bool seen;
        const char* cards;
        bool tutorial;
    };
    // The first row meets all three conditions for the tutorial. Each later row breaks exactly one
    // of them, so each condition is shown to matter by itself.
    const Case cases[] = {
        {"first trick, not seen, with the two", true, false, "2C 5C", true},
        {"already seen", true, true, "2C 5C", false},
        {"a later trick", false, false, "2C 5C", false},
        {"the two is not among the cards", true, false, "5C 9C", false},
    };
    UserData& userData = CreateUserData();
    players = {human.get()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        userData.SetCompletedFTUI_FirstTwoOfClubs(c.seen);
        RoundDescription round(players, 0, Suit::Clubs, Rank::Two);
        round.IsFirstTrick = c.firstTrick;
        // The recorder lives as long as the fixture, so the marks of the previous row must go
        // first.
        marked.marks.clear();

        // Passes the offered cards in directly, so no hand has to be dealt for each row.
        human->HandleTrickCards(Cards(store, c.cards), round);

        EXPECT_EQ(marked.marks, std::vector<std::string>{std::string(c.cards) +
                                                         (c.tutorial ? " +2C tutorial" : "")});
    }
}

TEST_F(HumanPlayerTest, WithoutUserDataThereIsNoTwoOfClubsTutorial) {
    players = {human.get()};
    RoundDescription round(players, 0, Suit::Clubs, Rank::Two);

    human->HandleTrickCards(Cards(store, "2C"), round);

    EXPECT_EQ(marked.marks, std::vector<std::string>{"2C"});
}

TEST_F(HumanPlayerTest, HearsTheTablesConfirmationButTheBotsDoNot) {
    std::vector<const BasePlayer*> decided;
    // A local struct cannot use the test's local variables, so it carries a pointer to the list it
    // fills.
    struct Turn {
        std::vector<const BasePlayer*>* decided;
        void OnDecisionMade(const BasePlayer& player) { decided->push_back(&player); }
    } turn{&decided};
    human->OnDecisionMade.Subscribe(
        BasePlayer::DecisionCallback::Bind<&Turn::OnDecisionMade>(&turn));
    // The bot reports to the same handler, so a bot that reacted to the event would add its own
    // address to decided.
    Bot(1).OnDecisionMade.Subscribe(
        BasePlayer::DecisionCallback::Bind<&Turn::OnDecisionMade>(&turn));

    TrickTurnInfo info;
    // No cards are dealt here; the selection expected below comes entirely from this record.
    info.SelectedCards = Cards(store, "2C 3C 4C");
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::ON_CARDS_SELECTION_COMPLETED, this,
                                                 &info);

    EXPECT_EQ(decided, std::vector<const BasePlayer*>{human.get()});
    EXPECT_EQ(Notation(human->SelectedCards()), "2C 3C 4C");
    EXPECT_TRUE(Bot(1).SelectedCards().empty());
}

}  // namespace
