/*
 * Drives ScoreController in a match scene whose flyouts, tutorials and event bus are recorded, and
 * checks what each scoring call leaves behind. A call changes actualScore and its category at once
 * and announces the change on the bus. The flyout waits in a queue, and releasedScore catches up
 * only as frames are ticked, so tests about the display have to tick the app while tests about
 * points need not. Table-driven tests take a new controller for each case; the others use the
 * fixture's `score`.
 */
#include "rules/ScoreController.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ScoringTable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "services/UserData.h"
#include "services/UserDataManager.h"

namespace {

using testsupport::ScoringTable;

// Stands for the score display: only its position matters here.
class DisplayMarker : public platform::Component {};

// The two positions differ in x and in y, so a flyout with its ends swapped fails the comparison.
constexpr platform::Vector3 kSeat{300.0f, 40.0f, 0.0f};
constexpr platform::Vector3 kDisplay{0.0f, 900.0f, 0.0f};

class ScoreControllerTest : public ScoringTable {
protected:
    // Seats the default match up front. A test that needs other rules calls SeatPlayers again,
    // which points `score` and `rulesController` at new components.
    ScoreControllerTest() { SeatPlayers(); }

    // A controller of its own, on a match object of its own, with the default rules.
    ScoreController& FreshController() {
        // A new controller starts at zero, so a table case can compare the total with its own
        // change. The fixture's `score` is left as it was.
        platform::GameObject& match = scene.CreateGameObject("Another Match");
        match.AddComponent<RulesController>();
        ScoreController& controller = match.AddComponent<ScoreController>();
        controller.SetTextFlyouts(&flyouts);
        return controller;
    }

    // Steps frames of `dt` until `seconds` have passed.
    void Run(float seconds, float dt = 0.1f) {
        // The small margin absorbs the rounding of repeated float additions: a sum that lands just
        // under `seconds` must not cause one more frame. Run(1.0f) gives ten frames of 0.1.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
            app.Tick(dt);
    }
};

TEST_F(ScoreControllerTest, EveryOperationChangesTheScoreAndItsCategoryAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<void(ScoreController&)> operation;
        int change;
        std::string reason;
        std::function<void(const ScoreController&)> expectCategory;
    };
    // For an opponent a heart is worth 100 and the queen 1300, doubled for the golden opponent, so
    // three hearts give 3 * 100 * 2 = 600. The player's own cards cost 25 a heart and 500 for the
    // queen.
    const Case cases[] = {
        {"one heart to an opponent",
         [](ScoreController& s) { s.ScoreForOpponentHeartTaken(1, false, kSeat); }, 100,
         "Opponent received 1 heart",
         [](const ScoreController& s) {
             EXPECT_EQ(s.opponentHeartTakenScore(), 100);
             EXPECT_EQ(s.opponentHeartTakenScoreEventCount(), 1);
         }},
        {"three hearts to the golden opponent",
         [](ScoreController& s) { s.ScoreForOpponentHeartTaken(3, true, kSeat); }, 600,
         "Opponent received 3 hearts",
         [](const ScoreController& s) {
             EXPECT_EQ(s.opponentHeartTakenScore(), 600);
             // Hearts given to an opponent count as one event per call, here 1 for three hearts.
             // The player's own hearts count one event each, so four of them give 4 below.
             EXPECT_EQ(s.opponentHeartTakenScoreEventCount(), 1);
         }},
        {"queen to an opponent",
         [](ScoreController& s) { s.ScoreForOpponentQueenTaken(false, kSeat); }, 1300,
         "Opponent received Queen of Spades",
         [](const ScoreController& s) {
             EXPECT_EQ(s.opponentQueenTakenScore(), 1300);
             EXPECT_EQ(s.opponentQueenTakenScoreEventCount(), 1);
         }},
        {"queen to the golden opponent",
         [](ScoreController& s) { s.ScoreForOpponentQueenTaken(true, kSeat); }, 2600,
         "Opponent received Queen of Spades",
         [](const ScoreController& s) { EXPECT_EQ(s.opponentQueenTakenScore(), 2600); }},
        {"one heart taken", [](ScoreController& s) { s.ScoreForHeartTaken(1, kSeat); }, -25,
         "Player received 1 heart",
         [](const ScoreController& s) {
             EXPECT_EQ(s.penaltyHeartTakenScore(), -25);
             EXPECT_EQ(s.penaltyHeartTakenScoreEventCount(), 1);
         }},
        {"hearts taken count each heart",
         [](ScoreController& s) { s.ScoreForHeartTaken(4, kSeat); }, -100,
         "Player received 4 hearts",
         [](const ScoreController& s) {
             EXPECT_EQ(s.penaltyHeartTakenScore(), -100);
             EXPECT_EQ(s.penaltyHeartTakenScoreEventCount(), 4);
         }},
        {"queen taken", [](ScoreController& s) { s.ScoreForQueenTaken(kSeat); }, -500,
         "Player received Queen of Spades",
         [](const ScoreController& s) {
             EXPECT_EQ(s.penaltyQueenTakenScore(), -500);
             EXPECT_EQ(s.penaltyQueenTakenScoreEventCount(), 1);
         }},
        {"shooting the moon", [](ScoreController& s) { s.ScoreForShootingToTheMoon(); }, 15000,
         "Player Shot the Moon",
         [](const ScoreController& s) {
             EXPECT_EQ(s.shootingToTheMoonScore(), 15000);
             EXPECT_EQ(s.shootingToTheMoonScoreEventCount(), 1);
         }},
        {"refund after shooting the moon",
         [](ScoreController& s) { s.RecalculateScoreForShootingToTheMoon(); }, 825,
         "Player shot to the moon and revert queen and hearts earned in current hand",
         [](const ScoreController& s) {
             // The refund is booked in the penalty categories themselves: 500 for the queen and 13
             // * 25 = 325 for the hearts, 825 together. It does not look at what was booked
             // before: this controller has taken no cards, so the counts drop below zero.
             EXPECT_EQ(s.penaltyQueenTakenScore(), 500);
             EXPECT_EQ(s.penaltyQueenTakenScoreEventCount(), -1);
             EXPECT_EQ(s.penaltyHeartTakenScore(), 325);
             EXPECT_EQ(s.penaltyHeartTakenScoreEventCount(), -13);
         }},
        {"second place", [](ScoreController& s) { s.ScoreForPlace(1, 500); }, 500,
         "Player ended round in position 2",
         [](const ScoreController& s) { EXPECT_EQ(s.placeScore(), 500); }},
        {"time left at the end",
         [](ScoreController& s) { EXPECT_EQ(s.Score_RemainingTime(10, false, false), 1110); }, 1110,
         "Extra time after completing game",
         [](const ScoreController& s) {
             // Ten seconds at 111 points each. The event count holds the seconds, not the number
             // of calls. Quitting pays 22 points a second, hence 220 in the next case.
             EXPECT_EQ(s.timeBonusScore(), 1110);
             EXPECT_EQ(s.timeBonusScoreEventCount(), 10);
         }},
        {"time left when quitting",
         [](ScoreController& s) { EXPECT_EQ(s.Score_RemainingTime(10, true, false), 220); }, 220,
         "Extra time after quiting game",
         [](const ScoreController& s) { EXPECT_EQ(s.timeBonusScore(), 220); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreController& controller = FreshController();
        // Cleared only once the controller exists, so that nothing sent during its setup is
        // compared.
        bus.events.clear();

        c.operation(controller);

        EXPECT_EQ(controller.actualScore(), c.change);
        // The event carries the change and then the new total; the two are equal here because the
        // controller started from zero.
        const std::string expected = "OnPlayerScoreModified " + std::to_string(c.change) + " = " +
                                     std::to_string(c.change) + " '" + c.reason + "'";
        // Comparing the whole list also shows that the operation announces itself exactly once.
        EXPECT_EQ(bus.events, std::vector<std::string>{expected});
        c.expectCategory(controller);
    }
}

TEST_F(ScoreControllerTest, TwoHeartsToTheGoldenOpponentShowOneBonusFlyoutToTheDisplay) {
    platform::GameObject& display = scene.CreateGameObject("Score Display");
    display.transform().SetPosition(kDisplay);
    // The flyout's end point is the position of the object that holds this component.
    score->SetScoreDisplay(&display.AddComponent<DisplayMarker>());

    score->ScoreForOpponentHeartTaken(2, true, kSeat);
    // Long enough for the flyout to start: the timing test below sees the first one at 0.4
    // seconds.
    Run(1.0f);

    EXPECT_EQ(score->actualScore(), 400);
    // Two hearts at 100, doubled, are shown as a single +400 and not as one flyout per heart.
    EXPECT_EQ(flyouts.Texts(), std::vector<std::string>{"scoreIncrementGolden +400 BONUS X2"});
    ASSERT_EQ(flyouts.flyouts.size(), 1u);
    EXPECT_EQ(flyouts.flyouts[0].from, std::optional(kSeat));
    EXPECT_EQ(flyouts.flyouts[0].to, std::optional(kDisplay));
}

TEST_F(ScoreControllerTest, FlyoutsStartAtLeastTheMinimumApartAndReleaseTheirPointsLater) {
    score->ScoreForOpponentHeartTaken(1, false, kSeat);
    // Scored without a position, so its flyout must be recorded without a start point.
    score->ScoreForHeartTaken(1, std::nullopt);
    score->ScoreForOpponentQueenTaken(false, kSeat);
    // The points are already in actualScore, but nothing is released before a frame has run.
    EXPECT_EQ(score->releasedScore(), 0);

    std::vector<std::pair<float, int>> releases;
    // Thirty frames cover three seconds, past the last release at 2.6. Only frames in which the
    // released score moves are noted, with the total it moved to.
    for (int frame = 1; frame <= 30; ++frame) {
        const int before = score->releasedScore();
        app.Tick(0.1f);
        if (score->releasedScore() != before)
            releases.emplace_back(0.1f * static_cast<float>(frame), score->releasedScore());
    }

    EXPECT_EQ(flyouts.Texts(),
              (std::vector<std::string>{"scoreIncrement +100", "scoreDecrement -25",
                                        "scoreIncrement +1300"}));
    ASSERT_EQ(flyouts.flyouts.size(), 3u);
    // All three were queued at the same moment, yet they start 0.4 seconds apart and in the order
    // of the calls.
    EXPECT_NEAR(flyouts.flyouts[0].time, 0.4f, 1e-4f);
    EXPECT_NEAR(flyouts.flyouts[1].time, 0.8f, 1e-4f);
    EXPECT_NEAR(flyouts.flyouts[2].time, 1.2f, 1e-4f);
    EXPECT_EQ(flyouts.flyouts[1].from, std::nullopt);
    ASSERT_EQ(releases.size(), 3u);
    // Each release comes 1.4 seconds after its flyout started: 0.4 + 1.4 = 1.8, then 2.2 and 2.6.
    // The released total runs 100, 100 - 25 = 75, 75 + 1300 = 1375 and so ends level with
    // actualScore.
    EXPECT_NEAR(releases[0].first, 1.8f, 1e-4f);
    EXPECT_EQ(releases[0].second, 100);
    EXPECT_NEAR(releases[1].first, 2.2f, 1e-4f);
    EXPECT_EQ(releases[1].second, 75);
    EXPECT_NEAR(releases[2].first, 2.6f, 1e-4f);
    EXPECT_EQ(releases[2].second, 1375);
    EXPECT_EQ(score->actualScore(), 1375);
}

TEST_F(ScoreControllerTest, AtMostOneFlyoutStartsInAFrame) {
    score->ScoreForHeartTaken(1, kSeat);
    score->ScoreForHeartTaken(2, kSeat);

    // One frame far longer than the gap between two flyouts still starts only the first; the
    // second, for two hearts, stays queued.
    app.Tick(5.0f);

    EXPECT_EQ(flyouts.Texts(), std::vector<std::string>{"scoreDecrement -25"});
    EXPECT_EQ(score->PendingScoreNotifys().size(), 1u);
}

TEST_F(ScoreControllerTest, APlaceScoreOfZeroShowsNothingButIsStillAnnounced) {
    // The place is zero-based, so 3 is announced as position 4.
    score->ScoreForPlace(3, 0);
    Run(3.0f);

    EXPECT_TRUE(flyouts.flyouts.empty());
    EXPECT_TRUE(score->PendingScoreReleases().empty());
    EXPECT_EQ(bus.events, std::vector<std::string>{
                              "OnPlayerScoreModified 0 = 0 'Player ended round in position 4'"});
}

TEST_F(ScoreControllerTest, ShootingTheMoonChangesTheScoreButNotTheRunningDisplay) {
    score->ScoreForShootingToTheMoon();
    score->RecalculateScoreForShootingToTheMoon();
    Run(3.0f);

    // 15000 for the moon plus the refund of 825. Neither call queues a flyout, so the released
    // score stays at zero even after three seconds.
    EXPECT_EQ(score->actualScore(), 15825);
    EXPECT_EQ(score->releasedScore(), 0);
    EXPECT_TRUE(flyouts.flyouts.empty());
}

TEST_F(ScoreControllerTest, TheRefundReturnsThirteenHeartsAlsoWithAReducedDeck) {
    // Replaces the match seated by the constructor. From eight to ace there are seven hearts at
    // one point each, and the queen of spades adds 13, which makes 20.
    SeatPlayers(MatchRules{{"min_card_rank", "eight"}});
    ASSERT_EQ(rulesController->CurrentDeckConfiguration().PointsRequiredForShootTheMoon(), 20);

    score->RecalculateScoreForShootingToTheMoon();

    // Still 500 + 13 * 25, although this deck holds only seven hearts.
    EXPECT_EQ(score->actualScore(), 825);
    EXPECT_EQ(score->penaltyHeartTakenScoreEventCount(), -13);
}

TEST_F(ScoreControllerTest, TheTimeBonusIsClampedAndCanBeCheckedWithoutBookingIt) {
    struct Case {
        const char* name;
        int seconds;
        bool quitting;
        bool checkOnly;
        // `points` is what the call returns, which a check-only call gives as well; `booked` tells
        // whether it also reaches the score.
        int points;
        bool booked;
    };
    // At 111 points a second, 100 seconds would give 11100, so the limit of 5000 applies. Ten
    // seconds at the quitting rate stay below it.
    const Case cases[] = {
        {"clamped to 5000", 100, false, false, 5000, true},
        {"quitting rate", 10, true, false, 220, true},
        {"check only", 100, false, true, 5000, false},
        {"check only when quitting", 10, true, true, 220, false},
        {"no time left", 0, false, false, 0, false},
        {"negative time", -5, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreController& controller = FreshController();
        bus.events.clear();

        EXPECT_EQ(controller.Score_RemainingTime(c.seconds, c.quitting, c.checkOnly), c.points);

        EXPECT_EQ(controller.actualScore(), c.booked ? c.points : 0);
        // The count takes the seconds before clamping: 100 in the capped case.
        EXPECT_EQ(controller.timeBonusScoreEventCount(), c.booked ? c.seconds : 0);
        // With no time left no event is sent at all, unlike a place score of zero, which is still
        // announced.
        EXPECT_EQ(bus.events.size(), c.booked ? 1u : 0u);
        EXPECT_EQ(controller.PendingScoreNotifys().size(), c.booked ? 1u : 0u);
    }
}

TEST_F(ScoreControllerTest, AsksForEachCardTutorialUntilTheUserHasSeenIt) {
    UserDataManager& userData = scene.CreateGameObject("UserData").AddComponent<UserDataManager>();
    // Held by reference, so the flags set further down change the data that the manager serves.
    UserData& record = userData.theUserData();

    // These two calls add 400 + 2600 = 3000, the base for the totals expected below.
    score->ScoreForOpponentHeartTaken(2, true, kSeat);
    score->ScoreForOpponentQueenTaken(true, kSeat);
    EXPECT_TRUE(tutorials.requests.empty()) << "the golden opponent has no tutorial";

    score->ScoreForOpponentHeartTaken(2, false, kSeat);
    score->ScoreForOpponentQueenTaken(false, kSeat);
    score->ScoreForHeartTaken(3, kSeat);
    score->ScoreForQueenTaken(kSeat);
    // Each request gives the value of one card, the total after the whole call and the number of
    // cards. The totals run 3000 + 200 = 3200, + 1300 = 4500, - 75 = 4425, - 500 = 3925.
    EXPECT_EQ(tutorials.requests,
              (std::vector<std::string>{"FirstTimeOpponentReceivesHeart 100 3200 x2",
                                        "FirstTimeOpponentReceivesQueen 1300 4500 x1",
                                        "FirstTimeHeartTaken -25 4425 x3",
                                        "FirstTimeQueenTaken -500 3925 x1"}));

    // Emptied so that the last check sees only the calls made after the flags are set.
    tutorials.requests.clear();
    record.SetCompletedFTUI_FirstTimeOpponentReceivesHeart(true);
    record.SetCompletedFTUI_FirstTimeOpponentReceivesQueen(true);
    record.SetCompletedFTUI_FirstTimeHeartTaken(true);
    record.SetCompletedFTUI_FirstTimeQueenTaken(true);
    score->ScoreForOpponentHeartTaken(1, false, kSeat);
    score->ScoreForOpponentQueenTaken(false, kSeat);
    score->ScoreForHeartTaken(1, kSeat);
    score->ScoreForQueenTaken(kSeat);
    EXPECT_TRUE(tutorials.requests.empty());
}

}  // namespace
