/*
 * Checks how cards taken at the table become the human's score changes, sounds, haptics, counters
 * and per-hand records. ScoringTable supplies the seated players, the score controller and the
 * recorders; Win gives a player the cards of a trick, and StartHand announces the next hand.
 * Several tests compare the bus lines as a whole list, so the order of the messages counts as much
 * as their text.
 */
#include "rules/HumanPlayerScoreTraking.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ScoringTable.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/GameEventInfo.h"

namespace {

using platform::HapticPattern;
using testsupport::ScoringTable;

// The queen counts 13 and each of the 13 hearts 1, so the running count after each trick is 16,
// 20, 24 and 26. The moon is therefore shot on the last trick, "KH AH".
constexpr const char* kAllPenaltyTricks[] = {"QS 2H 3H 4H", "5H 6H 7H 8H", "9H TH JH QH", "KH AH"};

class HumanPlayerScoreTrakingTest : public ScoringTable {
protected:
    HumanPlayerScoreTrakingTest() { SeatPlayers(); }

    // Rounds count from 0 and the table starts in round 0, so StartHand(1) begins the second hand.
    void StartHand(int round) {
        GameEventInfo info;
        info.CurrentRound = round;
        EventSystemHandler::Instance().DispatchEvent(EventsIDs::NEW_ROUND_START, this, &info);
    }
};

TEST_F(HumanPlayerScoreTrakingTest, TakingHeartsChargesTheScoreBeforeTellingTheOthers) {
    Win(*human, "2H 3H 4C");

    // Two hearts at 25 points each cost 50; the four of clubs costs nothing. The score line has to
    // come first, so whoever hears of the hearts finds the score already charged.
    EXPECT_EQ(bus.events, (std::vector<std::string>{
                              "OnPlayerScoreModified -50 = -50 'Player received 2 hearts'",
                              "OpponentReceiveHearts Human Player 2",
                          }));
    EXPECT_EQ(audio.PlayedGroups(), std::vector<std::string>{"Player Two Hearts Collected"});
    EXPECT_EQ(hapticsBackend.Triggered(), std::vector<HapticPattern>{HapticPattern::Warning});
    EXPECT_EQ(counters.counts, std::vector<std::string>{"heart receive 2"});
    EXPECT_EQ(HumanTracking()[0].heartsTaken, 2);
    EXPECT_EQ(HandPoints(), "Human Player 2, Bot1 0, Bot2 0, Bot3 0");
    ASSERT_EQ(score->PendingScoreNotifys().size(), 1u);
    EXPECT_EQ(score->PendingScoreNotifys()[0].earningPosition, seats.sources.at(human.get()));
}

TEST_F(HumanPlayerScoreTrakingTest, TakingTheQueenChargesItBeforeTellingTheOthers) {
    Win(*human, "QS");

    EXPECT_EQ(bus.events, (std::vector<std::string>{
                              "OnPlayerScoreModified -500 = -500 'Player received Queen of Spades'",
                              "OpponentReceivedQueen Human Player",
                          }));
    EXPECT_EQ(audio.PlayedGroups(), std::vector<std::string>{"Queen of Spades Collected"});
    EXPECT_EQ(hapticsBackend.Triggered(), std::vector<HapticPattern>{HapticPattern::Failure});
    EXPECT_EQ(counters.counts, std::vector<std::string>{"queen receive"});
    // The queen weighs as much as 13 hearts in the hand's record, although no hearts event was
    // sent for her.
    EXPECT_EQ(HumanTracking()[0].heartsTaken, 13);
    EXPECT_EQ(human->PlayerScoreTracking().HeartsInCurrentHand(), 13);
}

TEST_F(HumanPlayerScoreTrakingTest, OpponentsCardsPayTheHumanMoreFromTheGoldenOpponent) {
    Bot(2).SetAsGoldenOpponent(true);

    // The golden opponent doubles what the human earns: 2 * 1300 for the queen and 2 * 100 for one
    // heart. Bot1 is not golden, so its two hearts pay 2 * 100, and the total is 2600 + 200 + 200
    // = 3000.
    Win(Bot(2), "QS 2H");
    Win(Bot(1), "3H 4H");

    EXPECT_EQ(bus.Of(EventsIDs::ON_PLAYER_SCORE_MODIFIED),
              (std::vector<std::string>{
                  "OnPlayerScoreModified 2600 = 2600 'Opponent received Queen of Spades'",
                  "OnPlayerScoreModified 200 = 2800 'Opponent received 1 heart'",
                  "OnPlayerScoreModified 200 = 3000 'Opponent received 2 hearts'",
              }));
    EXPECT_EQ(counters.counts, (std::vector<std::string>{"queen give golden", "heart give 1 golden",
                                                         "heart give 2"}));
    ASSERT_EQ(score->PendingScoreNotifys().size(), 3u);
    // The points start from the seat of the player who took the cards, not from the human's.
    EXPECT_EQ(score->PendingScoreNotifys()[0].earningPosition, seats.sources.at(&Bot(2)));
    EXPECT_EQ(score->PendingScoreNotifys()[0].multiplier, 2);
    EXPECT_EQ(score->PendingScoreNotifys()[2].earningPosition, seats.sources.at(&Bot(1)));
    // Haptics belong to the human's own losses; cards taken by opponents trigger none.
    EXPECT_TRUE(hapticsBackend.Triggered().empty());
}

TEST_F(HumanPlayerScoreTrakingTest, TheHumanShootingTheMoonEarnsTheBonusAndTheRefund) {
    for (const char* trick : kAllPenaltyTricks)
        Win(*human, trick);

    // The cards first cost 13 * 25 + 500 = 825. The bonus lifts -825 to 14175, and the refund of
    // 825 brings the score to exactly 15000.
    EXPECT_EQ(score->actualScore(), -325 - 500 + 15000 + 825);
    const std::vector<std::string> events = bus.events;
    // Stops the test before `end() - 3` could point ahead of the first line. Only the tail is
    // compared, since each trick before it left lines of its own.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(events.end() - 3, events.end()),
              (std::vector<std::string>{
                  "OnPlayerScoreModified 15000 = 14175 'Player Shot the Moon'",
                  "OnPlayerScoreModified 825 = 15000 'Player shot to the moon and revert queen and "
                  "hearts earned in current hand'",
                  "OnShootingToTheMoon Human Player 26 15000",
              }));
    // The shooter's hand drops to 0 and each of the others is set to 26.
    EXPECT_EQ(HandPoints(), "Human Player 0, Bot1 26, Bot2 26, Bot3 26");
    EXPECT_EQ(HumanTracking()[0].heartsTaken, 0);
    EXPECT_EQ(hapticsBackend.Triggered().back(), HapticPattern::Success);
    EXPECT_EQ(counters.counts.back(), "shoot the moon");
    EXPECT_EQ(audio.PlayedGroups().back(), "Player Two Hearts Collected")
        << "the human's own shoot-the-moon charges nothing more";
}

TEST_F(HumanPlayerScoreTrakingTest, WhenABotShootsTheMoonTheHumanIsChargedItsCountOnce) {
    for (const char* trick : kAllPenaltyTricks)
        Win(Bot(1), trick);

    const std::vector<std::string> events = bus.events;
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()),
              (std::vector<std::string>{
                  "OnShootingToTheMoon Bot1 26 15000",
                  "OnPlayerScoreModified -650 = 1950 'Player received 26 hearts'",
              }));
    // The bot's cards first pay the human 1300 for the queen and 1300 for the hearts. The shot
    // then costs 26 * 25 = 650 in a single charge, which leaves 1950.
    EXPECT_EQ(score->actualScore(), 1300 + 13 * 100 - 650);
    EXPECT_EQ(human->PlayerScoreTracking().HeartsInCurrentHand(), 26);
    EXPECT_EQ(HumanTracking()[0].heartsTaken, 26);
    // No sound exists for 26 hearts; counts above four use the sound for four.
    EXPECT_EQ(audio.PlayedGroups().back(), "Player Four Hearts Collected");
    EXPECT_EQ(hapticsBackend.Triggered(), std::vector<HapticPattern>{HapticPattern::Warning});
    EXPECT_EQ(counters.counts.back(), "heart receive 26");
}

TEST_F(HumanPlayerScoreTrakingTest, TheHandsPlacePaysItsPlaceScore) {
    EXPECT_EQ(HumanTracking().RankPlace(), "") << "no place before the hand ends";
    EXPECT_EQ(HumanTracking().RankBonus(), 0);
    // enableDebug is static and outlives the test, so it is on only around the call whose two log
    // lines are checked.
    PlayerScoreTracking::SCORE_TRACKING_INFO.enableDebug = true;
    HumanTracking().SetPlayerRoundRank(1);
    PlayerScoreTracking::SCORE_TRACKING_INFO.enableDebug = false;

    EXPECT_EQ(bus.events,
              std::vector<std::string>{
                  "OnPlayerScoreModified 500 = 500 'Player ended round in position 2'"});
    EXPECT_EQ(capture.Texts(platform::LogLevel::Info),
              (std::vector<std::string>{
                  "VANTOR :: PlayerScoreTracking :: PointsBefore rank calculation 0, "
                  "pointsAddedForPlace 500",
                  "VANTOR :: PlayerScoreTracking :: Final points 500 and position 2 of 4",
              }));
    // Ranks count from 0: rank 1 is the second place, shown as "2nd" and logged as position 2.
    EXPECT_EQ(HumanTracking()[0].rank, 1);
    EXPECT_EQ(HumanTracking().RankPlace(), "2nd");
    EXPECT_EQ(HumanTracking().RankBonus(), 500);

    StartHand(1);
    EXPECT_EQ(HumanTracking().RankPlace(), "");
    HumanTracking().SetPlayerRoundRank(0);
    // The 500 from the first hand stays, and first place in the second hand adds 2000.
    EXPECT_EQ(score->actualScore(), 2500);
    EXPECT_EQ(HumanTracking().RankPlace(), "1st");
    EXPECT_EQ(HumanTracking().RankBonus(), 2000);

    // With four players the ranks run from 0 to 3, so 4 gives no place and no bonus.
    HumanTracking().SetPlayerRoundRank(4);
    EXPECT_EQ(HumanTracking().RankPlace(), "");
    EXPECT_EQ(HumanTracking().RankBonus(), 0);
}

TEST_F(HumanPlayerScoreTrakingTest, KeepsARecordForEveryHandThatEnded) {
    Win(*human, "2H");
    StartHand(1);
    StartHand(2);

    EXPECT_EQ(HumanTracking().currentRound(), 2);
    // Hands 0 and 1 have ended while hand 2 is still being played, so there are two records and
    // index 2 throws.
    ASSERT_EQ(HumanTracking().RoundTrackerCount(), 2);
    EXPECT_EQ(HumanTracking()[0].heartsTaken, 1);
    EXPECT_EQ(HumanTracking()[1].heartsTaken, 0);
    // A hand that ended without a rank being set keeps -1.
    EXPECT_EQ(HumanTracking()[1].rank, -1);
    try {
        (void)HumanTracking()[2];
        FAIL() << "expected out_of_range";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "no track for round 2");
    }

    EventSystemHandler::Instance().DispatchEvent(EventsIDs::NEW_ROUND_START, this, nullptr);
    EXPECT_EQ(HumanTracking().currentRound(), 2) << "a start without its record keeps the hand";
}

TEST_F(HumanPlayerScoreTrakingTest, TheScoreControllerKnowsTheHumansTrackerWhileItLives) {
    EXPECT_EQ(score->HumanPlayerScoreTraking(), &HumanTracking());

    human.reset();

    // The controller holds a plain pointer to the tracker, which has to be cleared when the player
    // goes, or it would dangle.
    EXPECT_EQ(score->HumanPlayerScoreTraking(), nullptr);
}

}  // namespace
