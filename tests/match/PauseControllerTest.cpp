/*
 * Checks pausing a match: the pause screen, the freeze on the clock, the limit on pauses and what
 * leaving the app costs. Requests go in through the pause controller or the application's pause
 * signal, a few frames pass, and the tests read the screens, the freeze and the count of pauses.
 * One fixture stops before the first deal is shown; the other shows it, because the clock must run
 * before time can be held or lost.
 */
#include "match/PauseController.h"

#include <gtest/gtest.h>

#include "MatchSceneTest.h"
#include "platform/core/FindObjects.h"
#include "services/InputBlockManager.h"
#include "support/NamedCase.h"

namespace {

using testsupport::PrintTo;

// A match whose first deal has not been shown yet.
class PauseControllerTest : public matchtest::MatchSceneTest {
protected:
    PauseControllerTest() { BuildMatch(); }

    void PauseAndResume() {
        pause->RequestPauseScreen(false);
        // The request and the answer get two frames each, so the next pause starts from a settled
        // match.
        Step(2);
        pause->UserSelectsGo();
        Step(2);
    }

    void LeaveTheAppAndReturn() {
        app.SendApplicationPause(true);
        // One frame away and one after the return, so a running clock loses 2 * kFrame in here.
        Step(1);
        app.SendApplicationPause(false);
        Step(1);
    }
};

// The first deal has been shown and the clock runs.
class PauseControllerInPlay : public PauseControllerTest {
protected:
    PauseControllerInPlay() { DealShown(); }
};

TEST_F(PauseControllerTest, TakesOverBothScreensHiddenAndDropsTheirScene) {
    EXPECT_EQ(pause->pauseHUD(), pauseScreen);
    // Stops the test here, since the lines below would otherwise go through a null pointer.
    ASSERT_NE(abort, nullptr);
    EXPECT_EQ(pauseScreen->transform().parent(), &matchObject->transform());
    EXPECT_EQ(abort->transform().parent(), &matchObject->transform());
    EXPECT_FALSE(pauseScreen->activeSelf());
    EXPECT_FALSE(abort->gameObject().activeSelf());
    // The screens now hang under the match object, and the merger they came with must be gone.
    EXPECT_EQ(platform::FindObjectOfType<PauseAndAbortMerger>(true), nullptr);
}

TEST_F(PauseControllerInPlay, PausingHoldsTheClockAndInputUntilTheScreenIsUp) {
    pause->RequestPauseScreen(false);
    // Both sounds come with the request itself, before a frame has passed.
    EXPECT_EQ(audio.PlayedGroups(), (matchtest::Lines{"UI Button Back", "UI Dialog Fly Up"}));
    Step(1);
    // Input is blocked while the screen is on its way: on after the first frame, off again by the
    // fourth, when the match counts as paused.
    EXPECT_TRUE(InputBlockManager::IsBlockActive());
    Step(3);
    EXPECT_TRUE(pause->isPaused());
    EXPECT_TRUE(pauseScreen->activeSelf());
    EXPECT_FALSE(InputBlockManager::IsBlockActive());
    // Read once the screen is up, so the eight frames test the pause itself and not the way into
    // it.
    const float remaining = clock->timeRemainingForPlay();
    Step(8);
    EXPECT_EQ(clock->timeRemainingForPlay(), remaining);
}

TEST_F(PauseControllerInPlay, ThreePausesThenTheQuitDialogWithoutHoldingTheClock) {
    for (int pauses = 1; pauses <= PauseController::pausesAllowed; ++pauses) {
        SCOPED_TRACE(pauses);
        PauseAndResume();
        EXPECT_FALSE(pause->isPaused());
        EXPECT_FALSE(pauseScreen->activeSelf());
        EXPECT_FALSE(clock->freezeActive());
        EXPECT_EQ(pause->pauseOccurences(), pauses) << "resuming gives no pause back";
        EXPECT_EQ(TrackingVarManager::Instance()->PauseCount(), pauses);
    }
    EXPECT_TRUE(pause->reachedPauseLimit());

    // The request past the limit opens the quit dialog and is counted all the same, 3 + 1 = 4,
    // while the clock goes on losing one kFrame per frame.
    pause->RequestPauseScreen(false);
    Step(2);
    EXPECT_FALSE(pause->isPaused());
    EXPECT_TRUE(abort->IsShown());
    EXPECT_FALSE(clock->freezeActive());
    const float remaining = clock->timeRemainingForPlay();
    Step(1);
    EXPECT_FLOAT_EQ(clock->timeRemainingForPlay(), remaining - kFrame);
    EXPECT_EQ(pause->pauseOccurences(), 4);
}

struct LeaveCase {
    const char* name;
    bool backgroundingAllowed;
    int pausesBefore;
    bool pausedWhileAway;
    // The whole count, with the earlier pauses and the one open while away included.
    int pausesAfter;
};

class PauseControllerLeaveTheApp : public PauseControllerInPlay,
                                   public testing::WithParamInterface<LeaveCase> {};

TEST_P(PauseControllerLeaveTheApp, CountsAPauseButTakesNoTimeAndShowsNoScreen) {
    const LeaveCase& row = GetParam();
    match->SetBackgroundingAllowed(row.backgroundingAllowed);
    for (int i = 0; i < row.pausesBefore; ++i)
        PauseAndResume();
    if (row.pausedWhileAway) {
        pause->RequestPauseScreen(false);
        Step(2);
    }
    const float remaining = clock->timeRemainingForPlay();

    LeaveTheAppAndReturn();
    EXPECT_EQ(pause->pauseOccurences(), row.pausesAfter);
    EXPECT_EQ(pause->isPaused(), row.pausedWhileAway);
    EXPECT_EQ(clock->freezeActive(), row.pausedWhileAway);
    EXPECT_FALSE(abort->IsShown());
    // On the pause screen nothing is lost; in play it is just the two frames stepped by
    // LeaveTheAppAndReturn.
    EXPECT_FLOAT_EQ(clock->timeRemainingForPlay(),
                    row.pausedWhileAway ? remaining : remaining - 2 * kFrame);
}

// Leaving in play counts one pause, unless backgrounding is allowed. At the limit the count stays
// at 3, unlike a request made there. From the pause screen the 1 is the pause already open, so
// leaving adds none.
INSTANTIATE_TEST_SUITE_P(Returns, PauseControllerLeaveTheApp,
                         testing::Values(LeaveCase{"DuringPlay", false, 0, false, 1},
                                         LeaveCase{"BackgroundingAllowed", true, 0, false, 0},
                                         LeaveCase{"AtThePauseLimit", false, 3, false, 3},
                                         LeaveCase{"FromThePauseScreen", false, 0, true, 1}),
                         testing::PrintToStringParamName());

TEST_F(PauseControllerTest, LeavingTheAppBeforeTheFirstDealCostsNothing) {
    // No deal has been shown, so the match is not in play yet and leaving is not counted as a
    // pause.
    LeaveTheAppAndReturn();
    EXPECT_EQ(pause->pauseOccurences(), 0);
}

}  // namespace
