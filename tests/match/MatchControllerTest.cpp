/*
 * Checks what the back button does at each stage of a match, and how a match ends. Play builds a
 * match with a chosen length and opens it for play; ends are then announced as events or reached
 * by running the clock out. The tests compare the booked time bonus, the outro, the tracked result
 * and the analytics, and check that later ends add nothing to the first.
 */
#include "match/MatchController.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "MatchSceneTest.h"
#include "analytics/AnalyticEvnNames.h"
#include "support/NamedCase.h"

namespace {

using testsupport::PrintTo;

constexpr int kQuitRate = 7;
constexpr int kFinishRate = 111;

// A 30 second match whose quitter earns 7 points a second and a finisher the default 111.
class MatchControllerTest : public matchtest::MatchSceneTest {
protected:
    // The length is passed as text, as match rules hold it. No finishing rate is given, so the
    // default applies.
    void Play(std::string matchLength = "30") {
        service.rules = MatchRules{
            {std::string(RulesController::INITIAL_MATCH_TIME_KEY), std::move(matchLength)},
            {std::string(RulesController::SCORE_QUITTING_TIME_KEY), std::to_string(kQuitRate)}};
        BuildMatch();
        DealShown();
    }

    // Asks for the pause screen and resumes.
    void PauseAndResume() {
        // Each call uses up one of the allowed pauses. Two frames are stepped after each request,
        // because the screens change over frames and not within the call.
        ASSERT_TRUE(match->HandleAndroidBack());
        Step(2);
        ASSERT_TRUE(pause->isPaused());
        pause->UserSelectsGo();
        Step(2);
        ASSERT_FALSE(pause->isPaused());
    }

    // Handlers run inside the dispatch, so a test can check the outcome without stepping a frame.
    static void Announce(std::string_view event) {
        EventSystemHandler::Instance().DispatchEvent(event, nullptr);
    }

    const TrackingVarManager& tracking() const { return *TrackingVarManager::Instance(); }
};

TEST_F(MatchControllerTest, BackIsNotHandledBeforeTheFirstDealIsShown) {
    // DealShown is left out on purpose: without that event the match is not yet in play.
    BuildMatch();
    EXPECT_FALSE(match->HandleAndroidBack());
    Step(2);
    EXPECT_FALSE(pause->isPaused());
    EXPECT_EQ(pause->pauseOccurences(), 0);
    EXPECT_FALSE(clock->freezeActive());
}

TEST_F(MatchControllerTest, BackDuringPlayOpensThePauseScreen) {
    Play();
    EXPECT_TRUE(match->HandleAndroidBack());
    // The clock freezes within the call, before the screen is up, so opening it costs no play
    // time.
    EXPECT_TRUE(clock->freezeActive());
    Step(2);
    EXPECT_TRUE(pause->isPaused());
    EXPECT_TRUE(pauseScreen->activeSelf());
    EXPECT_FALSE(abort->IsShown());
}

TEST_F(MatchControllerTest, BackAtThePauseLimitOpensTheQuitScreen) {
    Play();
    for (int pauses = 0; pauses < PauseController::pausesAllowed; ++pauses)
        PauseAndResume();
    // With the allowance spent, back is still handled, but it leads to the quit screen and
    // isPaused stays false.
    EXPECT_TRUE(match->HandleAndroidBack());
    Step(2);
    EXPECT_FALSE(pause->isPaused());
    EXPECT_TRUE(abort->IsShown());
    EXPECT_TRUE(abort->IsBodyShown());
}

struct EndCase {
    const char* name;
    std::string_view event;
    int timeBonus;
};

class MatchControllerEnd : public MatchControllerTest,
                           public testing::WithParamInterface<EndCase> {};

TEST_P(MatchControllerEnd, BooksTheWholeSecondsLeftAtItsRateAndStartsTheOutro) {
    const EndCase& row = GetParam();
    Play();
    // Four frames take 0.5 s off 30, leaving 29.5 s, of which 29 are booked.
    Step(4);
    Announce(row.event);

    EXPECT_FALSE(clock->IsTimerRunning());
    EXPECT_EQ(score->timeBonusScore(), row.timeBonus);
    // The count follows the seconds and not the rate, so it is the same for both cases.
    EXPECT_EQ(score->timeBonusScoreEventCount(), 29);
    EXPECT_TRUE(match->HasOutroBegun());
    EXPECT_TRUE(outro->hasToSubmitScore());
    EXPECT_EQ(Played(SoundNames::SCORE_DIALOG_STINGER), 1);
    EXPECT_TRUE(tracking().GameComplete());
    EXPECT_EQ(tracking().ElapsedTime(), 0) << "half a second played";
}

// A finisher books 29 * 111 = 3219 and a quitter 29 * 7 = 203. The printed case becomes the test's
// suffix, so names must keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, MatchControllerEnd,
    testing::Values(EndCase{"AllHandsPlayed", EventsIDs::GAME_ENDED, 29 * kFinishRate},
                    EndCase{"Abandoned", EventsIDs::GAME_ABANDONED, 29 * kQuitRate}),
    testing::PrintToStringParamName());

TEST_F(MatchControllerTest, TimeEndsOnlyOnceTheGraceHasRunOutAndBooksNoSeconds) {
    Play("1");
    Step(2, 0.8f);
    // 1 - 2 * 0.8 = -0.6: play time goes below zero while the grace of one second runs.
    EXPECT_FLOAT_EQ(clock->timeRemainingForPlay(), -0.6f);
    EXPECT_FALSE(match->HasOutroBegun()) << "0.4 s of the grace left";

    // This frame brings the time to -1.4, past the end of the grace. Negative time must book no
    // bonus, not a negative one.
    Step(1, 0.8f);
    EXPECT_TRUE(match->HasOutroBegun());
    EXPECT_TRUE(match->GameIsFinishedOutOfTime());
    EXPECT_FALSE(clock->IsTimerRunning());
    EXPECT_EQ(score->timeBonusScore(), 0);
    EXPECT_EQ(tracking().GameResult(), TrackingVarManager::kGameRanOutOfTime);
    EXPECT_FALSE(tracking().GameComplete());
    EXPECT_EQ(tracking().ElapsedTime(), 1) << "1.6 s: the frame that ends it counts afterwards";

    // More frames past the end must not end the match again.
    Step(3, 0.8f);
    EXPECT_EQ(Played(SoundNames::SCORE_DIALOG_STINGER), 1);
    EXPECT_EQ(Sent(AnalyticEvnNames::EvnHeartsGameEnd), 1);
}

TEST_F(MatchControllerTest, AMatchEndingTwoWaysIsBookedOnce) {
    Play();
    Step(4);
    Announce(EventsIDs::GAME_ENDED);
    // A different end and then a repeat of the first; neither may book points or change the
    // result.
    Announce(EventsIDs::GAME_TIME_ENDED);
    Announce(EventsIDs::GAME_ENDED);
    Step(2);

    EXPECT_EQ(score->timeBonusScore(), 29 * kFinishRate);
    // Nothing else was scored, so the total equals one bonus of 3219; a second booking would make
    // it 6438.
    EXPECT_EQ(score->actualScore(), 29 * kFinishRate);
    EXPECT_EQ(Played(SoundNames::SCORE_DIALOG_STINGER), 1);
    EXPECT_EQ(Sent(AnalyticEvnNames::EvnHeartsGameEnd), 1);
    EXPECT_EQ(tracking().GameResult(), TrackingVarManager::kGameFinished);
    // The first end tells how the match ended.
    EXPECT_FALSE(match->GameIsFinishedOutOfTime());
}

}  // namespace
