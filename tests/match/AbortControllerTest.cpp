/*
 * Checks the quit dialog of a match: the figures it shows, going back to play, and confirming the
 * quit. The fixture builds a match in play with a known clock and quit rate. Tests open the dialog
 * through the pause controller, and two of them answer it with UserSelectsGo or UserSelectsQuit,
 * then read the outcome from the clock, score and tracking objects.
 */
#include "match/AbortController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MatchSceneTest.h"
#include "analytics/AnalyticEvnNames.h"

namespace {

using matchtest::EventCounter;

// A match in play with 250.5 s left, whose quitter earns 7 points a second.
class AbortControllerTest : public matchtest::MatchSceneTest {
protected:
    static constexpr int kQuitRate = 7;

    AbortControllerTest() {
        service.rules = MatchRules{
            {std::string(RulesController::SCORE_QUITTING_TIME_KEY), std::to_string(kQuitRate)}};
        // The rules must be set before this creates the controllers and runs their first frame;
        // the play time follows, so that frame takes nothing off 250.5.
        BuildMatch();
        DealShown();
        clock->SetInitialPlayTime(250.5f);
    }

    // The quit screen, with its numbers up.
    void OpenTheDialog() {
        pause->RequestPauseScreen(true);
        Step(2);
        ASSERT_TRUE(abort->IsBodyShown());
    }
};

TEST_F(AbortControllerTest, ShowsTheScoreTheQuitBonusAndTheirSumWithSeparators) {
    score->ScoreForOpponentQueenTaken(false, std::nullopt);
    ASSERT_EQ(score->actualScore(), 1300);
    OpenTheDialog();
    EXPECT_EQ(abortScore->text(), "1,300");
    // Only whole seconds count: 250 * 7 = 1750, and 1300 + 1750 = 3050.
    EXPECT_EQ(abortTimeBonus->text(), "1,750");
    EXPECT_EQ(abortBaseValue->text(), "3,050");
    EXPECT_EQ(score->timeBonusScore(), 0) << "showing the bonus books nothing";
}

TEST_F(AbortControllerTest, StayClosesTheDialogAndLetsTheClockRun) {
    OpenTheDialog();
    EXPECT_TRUE(clock->freezeActive());
    abort->UserSelectsGo();
    Step(3);
    EXPECT_FALSE(abort->IsShown());
    EXPECT_FALSE(abort->gameObject().activeSelf());
    EXPECT_FALSE(clock->freezeActive());
    EXPECT_FALSE(match->HasOutroBegun());
    EXPECT_EQ(pause->pauseOccurences(), 1);
}

TEST_F(AbortControllerTest, ConfirmingTwiceAbandonsAndReportsOnce) {
    const EventCounter abandoned(EventsIDs::GAME_ABANDONED);
    Step(20);
    OpenTheDialog();
    const float raw = clock->rawTimeSinceStart();
    abort->UserSelectsQuit();
    // Repeated once in the same frame and once some frames later, as either could book the quit
    // again.
    abort->UserSelectsQuit();
    Step(3);
    abort->UserSelectsQuit();
    Step(3);

    EXPECT_EQ(abandoned.count, 1);
    EXPECT_EQ(Sent(AnalyticEvnNames::EvnHeartsGameEnd), 1);
    EXPECT_TRUE(match->HasOutroBegun());
    // 20 frames of 0.125 s leave 248 s, and the open dialog freezes the clock there.
    EXPECT_EQ(score->timeBonusScore(), 248 * kQuitRate);
    const TrackingVarManager& tracking = *TrackingVarManager::Instance();
    EXPECT_EQ(tracking.GameResult(), TrackingVarManager::kGameQuit)
        << "the outro's finished does not replace it";
    EXPECT_EQ(tracking.ElapsedTime(), static_cast<int>(raw));
}

}  // namespace
