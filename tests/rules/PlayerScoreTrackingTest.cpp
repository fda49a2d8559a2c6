/*
 * Checks the tracker each player carries: hearts in the hand, the queen, the shoot-the-moon
 * counter, the match total and the events it sends. Win gives a player cards, that player's
 * tracker announces the penalty cards on the bus, and the other listeners react while the dispatch
 * is still running. When the counter reaches what the deck requires, the shooter's hand goes to 0
 * and the others' hands are set to that count.
 */
#include "rules/PlayerScoreTracking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScoringTable.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/GameEventInfo.h"
#include "engine/events/ScoreTracking.h"

namespace {

using testsupport::ScoringTable;

constexpr const char* kShootPrefix = "VANTOR :: PlayerScoreTracking :: ";

// The penalty cards of a full deck, in four tricks.
constexpr const char* kAllPenaltyTricks[] = {"QS 2H 3H 4H", "5H 6H 7H 8H", "9H TH JH QH", "KH AH"};

class PlayerScoreTrackingTest : public ScoringTable {
protected:
    PlayerScoreTrackingTest() { SeatPlayers(); }

    void StartHand(int round) {
        GameEventInfo info;
        info.CurrentRound = round;
        EventSystemHandler::Instance().DispatchEvent(EventsIDs::NEW_ROUND_START, this, &info);
    }

    // The bus lines about cards, without the score changes they cause.
    std::vector<std::string> CardEvents() const {
        std::vector<std::string> lines;
        for (const std::string& line : bus.events) {
            if (!line.starts_with(EventsIDs::ON_PLAYER_SCORE_MODIFIED))
                lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(PlayerScoreTrackingTest, TheQueenIsAnnouncedBeforeTheHeartsOfTheSameTrick) {
    Win(Bot(1), "2H QS 3H 4C");

    // The two of hearts lies before the queen in the trick, yet she is announced first. Each
    // announcement is followed at once by the score change it causes, before the next one goes
    // out.
    EXPECT_EQ(bus.events,
              (std::vector<std::string>{
                  "OpponentReceivedQueen Bot1",
                  "OnPlayerScoreModified 1300 = 1300 'Opponent received Queen of Spades'",
                  "OpponentReceiveHearts Bot1 2",
                  "OnPlayerScoreModified 200 = 1500 'Opponent received 2 hearts'",
              }));
    const PlayerScoreTracking& tracking = Bot(1).PlayerScoreTracking();
    // 13 for the queen and 1 for each of two hearts; the four of clubs adds nothing.
    EXPECT_EQ(tracking.HeartsInCurrentHand(), 15);
    EXPECT_TRUE(tracking.HasQueenSpades());
    EXPECT_EQ(tracking.ShootingToTheMoonCounter(), 15);
    EXPECT_EQ(audio.PlayedGroups(), (std::vector<std::string>{"Queen of Spades Collected",
                                                              "Opponent Two Hearts Collected"}));
    // The bot reacts once for the trick, although it sent two announcements.
    EXPECT_EQ(seats.requests, std::vector<std::string>{"sad Bot1"});
    EXPECT_EQ(Bot(1).DiscardPile().size(), 4u);
}

TEST_F(PlayerScoreTrackingTest, ABotWinningEveryPenaltyCardShootsTheMoonOnce) {
    for (const char* trick : kAllPenaltyTricks)
        Win(Bot(1), trick);

    EXPECT_EQ(bus.Of(EventsIDs::ON_SHOOTING_TO_THE_MOON),
              std::vector<std::string>{"OnShootingToTheMoon Bot1 26 15000"});
    EXPECT_EQ(HandPoints(), "Human Player 26, Bot1 0, Bot2 26, Bot3 26");
    EXPECT_EQ(Bot(1).PlayerScoreTracking().ShootingToTheMoonCounter(), 0);
    std::vector<std::string> trackingLines;
    for (const std::string& line : capture.Texts(platform::LogLevel::Info)) {
        // The table logs lines from other sources too; only the tracker's are kept, with the
        // prefix cut off.
        if (line.starts_with(kShootPrefix))
            trackingLines.push_back(line.substr(std::string_view(kShootPrefix).size()));
    }
    // The first three tricks log 16, 20 and 24. The last one reaches 26 and logs the panel line
    // instead of a counter, and the 0 comes from the reset after the shot.
    EXPECT_EQ(trackingLines, (std::vector<std::string>{
                                 "---------Shooting to the moon counter 16",
                                 "---------Shooting to the moon counter 20",
                                 "---------Shooting to the moon counter 24",
                                 "---------Show Shooting to the moon panel",
                                 "---------Shooting to the moon counter 0",
                             }));
    // The others refresh while the shooter's dispatch runs; the shooter once it is over.
    EXPECT_EQ(seats.requests,
              (std::vector<std::string>{"sad Bot1", "refresh Human Player 26", "refresh Bot2 26",
                                        "refresh Bot3 26", "refresh Bot1 0", "happy Bot1"}));
}

TEST_F(PlayerScoreTrackingTest, AfterAnotherPlayerTakesAHeartNobodyCanShootTheMoon) {
    Win(*human, "2H");
    Win(Bot(1), "QS 3H 4H 5H");
    Win(Bot(1), "6H 7H 8H 9H");
    Win(Bot(1), "TH JH QH KH");
    Win(Bot(1), "AH");

    EXPECT_TRUE(bus.Of(EventsIDs::ON_SHOOTING_TO_THE_MOON).empty());
    EXPECT_EQ(HandPoints(), "Human Player 1, Bot1 25, Bot2 0, Bot3 0");
    // The queen and the twelve hearts left make 25, one short of the 26 this deck requires.
    EXPECT_EQ(Bot(1).PlayerScoreTracking().ShootingToTheMoonCounter(), 25);
}

TEST_F(PlayerScoreTrackingTest, ATrackerIgnoresItsOwnAnnouncements) {
    Win(Bot(1), "2H 3H");
    ASSERT_EQ(Bot(1).PlayerScoreTracking().ShootingToTheMoonCounter(), 2);

    for (const std::string_view event :
         {EventsIDs::ON_OPPONENT_RECEIVE_HEARTS, EventsIDs::ON_OPPONENT_RECEIVE_QUEEN_SPADES,
          EventsIDs::ON_SHOOTING_TO_THE_MOON}) {
        SCOPED_TRACE(event);
        ScoreTracking record;
        // An amount of 26 would visibly change Bot1's counts of 2 if its tracker acted on a record
        // that names Bot1 itself.
        record.Amount = 26;
        record.Player = &Bot(1);
        EventSystemHandler::Instance().DispatchEvent(event, this, &record);

        EXPECT_EQ(Bot(1).PlayerScoreTracking().ShootingToTheMoonCounter(), 2);
        EXPECT_EQ(Bot(1).PlayerScoreTracking().HeartsInCurrentHand(), 2);
    }
    EXPECT_EQ(Bot(2).PlayerScoreTracking().HeartsInCurrentHand(), 26)
        << "another player's shoot-the-moon sets the hand to its count";
}

TEST_F(PlayerScoreTrackingTest, AReducedDeckShootsTheMoonAtItsOwnCount) {
    // From the king up, the deck keeps two hearts and no queen of spades.
    SeatPlayers(MatchRules{{"min_card_rank", "king"}});
    ASSERT_EQ(rulesController->CurrentDeckConfiguration().PointsRequiredForShootTheMoon(), 2);

    // The king and ace of hearts make the two points needed; the spades in the trick are worth
    // nothing.
    Win(Bot(3), "KH AH KS AS");

    EXPECT_EQ(bus.Of(EventsIDs::ON_SHOOTING_TO_THE_MOON),
              std::vector<std::string>{"OnShootingToTheMoon Bot3 2 15000"});
    EXPECT_EQ(HandPoints(), "Human Player 2, Bot1 2, Bot2 2, Bot3 0");
}

TEST_F(PlayerScoreTrackingTest, ADeckWithoutPenaltyCardsNeverShootsTheMoon) {
    SeatPlayers(MatchRules{{"removed_suits", "hearts,spades"}});
    ASSERT_EQ(rulesController->CurrentDeckConfiguration().PointsRequiredForShootTheMoon(), 0);

    // Here the counter's 0 already equals the required 0. A bare comparison of the two would
    // report a shot on the first trick, so this case has to be ruled out separately.
    Win(Bot(1), "2C 3C 4C 5C");

    EXPECT_TRUE(bus.events.empty());
    EXPECT_EQ(HandPoints(), "Human Player 0, Bot1 0, Bot2 0, Bot3 0");
}

TEST_F(PlayerScoreTrackingTest, ANewHandStartsFromNothingAndKeepsTheMatchTotal) {
    Win(Bot(1), "QS 2H");
    // The hand is added to the match total while it still holds its 14 (13 for the queen, 1 for
    // the heart); StartHand then clears the hand.
    Bot(1).PlayerScoreTracking().CalculateHearts();

    StartHand(1);

    const PlayerScoreTracking& tracking = Bot(1).PlayerScoreTracking();
    EXPECT_EQ(tracking.HeartsInCurrentHand(), 0);
    EXPECT_FALSE(tracking.HasQueenSpades());
    EXPECT_EQ(tracking.ShootingToTheMoonCounter(), 0);
    EXPECT_EQ(tracking.HeartsInTotal(), 14);

    Win(Bot(1), "3H");
    Bot(1).PlayerScoreTracking().CalculateHearts();
    // The total grows by the new hand's one heart, 14 + 1. It would be 29 if the first hand's 14
    // were still in the hand and counted again.
    EXPECT_EQ(tracking.HeartsInTotal(), 15);
}

TEST_F(PlayerScoreTrackingTest, EachHeartCountHasItsSound) {
    struct Case {
        const char* cards;
        const char* opponentSound;
        const char* humanSound;
    };
    // Five hearts share the sound for four, the highest there is.
    const Case cases[] = {
        {"2H", "Opponent One Heart Collected", "Player One Heart Collected"},
        {"2H 3H", "Opponent Two Hearts Collected", "Player Two Hearts Collected"},
        {"2H 3H 4H", "Opponent Three Hearts Collected", "Player Three Hearts Collected"},
        {"2H 3H 4H 5H", "Opponent Four Hearts Collected", "Player Four Hearts Collected"},
        {"2H 3H 4H 5H 6H", "Opponent Four Hearts Collected", "Player Four Hearts Collected"},
    };
    // Hearts pile up in both hands over the loop, since no new hand is started. In the second case
    // Bot1 already holds 1 + 2 = 3 hearts and still gets the sound for two, so the sound follows
    // the trick and not the hand.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        // Requests add up as well, so the list is cleared to leave just this case's two sounds.
        audio.ClearRequests();
        Win(Bot(1), c.cards);
        Win(*human, c.cards);
        EXPECT_EQ(audio.PlayedGroups(), (std::vector<std::string>{c.opponentSound, c.humanSound}));
    }
}

}  // namespace
