/*
 * Plays a match to its end and checks what the outro does: showing its panel, playing its sounds,
 * counting the total up and handing the score to the tournament service. EndWith sets the time
 * left and sends the end event; a test then leaves through the done button or by losing focus, and
 * HandOff steps past the delay before the service hears the score. The points here come from the
 * time left, so the expected totals follow from it.
 */
#include "match/OutroController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MatchSceneTest.h"
#include "match/OutroRoot.h"
#include "match/SkillzHandler.h"
#include "support/NamedCase.h"
#include "table/flyouts/TextValueCountUpAnim.h"

namespace {

using matchtest::EventCounter;
using matchtest::Lines;
using testsupport::PrintTo;

// The hand-off's fade and wait, and a frame to spare.
constexpr int kHandOffFrames = 4;
// Past the roll-up's start, and its end when it runs.
constexpr float kRollUpSeconds = 2 * OutroController::kRollUpDelaySeconds + 0.5f;

// A match with its outro panel (only the total is shown here) and the tournament
// hand-off in the scene.
class OutroControllerTest : public matchtest::MatchSceneTest {
protected:
    OutroControllerTest() {
        platform::GameObject& panelObject = platform::CreateUiRoot(scene, "Outro");
        panel = &panelObject.AddComponent<OutroRoot>();
        total = &platform::CreateUiObject(panelObject, "Total").AddComponent<platform::Text>();
        auto& countUp = panelObject.AddComponent<TextValueCountUpAnim>();
        countUp.textField = total;
        panel->SetLines({.totalScoreValueField = &countUp});
        // The panel has to exist before the match is built, because the callback given to
        // BuildMatch passes it on to the outro.
        BuildMatch([this] { outro->SetEndGamePanel(panel); });
        scene.CreateGameObject("SkillZ Delegate").AddComponent<SkillzHandler>();
        Step(1);
    }

    // Ends the match with `seconds` left, each worth the default 111 points.
    void EndWith(float seconds) {
        clock->SetInitialPlayTime(seconds);
        EventSystemHandler::Instance().DispatchEvent(EventsIDs::GAME_ENDED, nullptr);
        // The frame after the event lets the outro get going before a test looks or acts.
        Step(1);
    }

    void HandOff() { Step(kHandOffFrames); }

    OutroRoot* panel = nullptr;
    platform::Text* total = nullptr;
};

TEST_F(OutroControllerTest, ThePanelIsHiddenUntilTheMatchEnds) {
    // Nothing in this fixture switches the panel off, so the code under test must have hidden it.
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EndWith(10.5f);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_TRUE(outro->hasToSubmitScore());
}

TEST_F(OutroControllerTest, LosingFocusDuringPlaySubmitsNothing) {
    // Losing focus submits once the match has ended; before that the score must stay open, even
    // after the frames of a hand-off.
    app.SendApplicationFocus(false);
    HandOff();
    EXPECT_TRUE(service.reports.empty());
    EXPECT_FALSE(outro->HasSubmitted());
}

// Two ways out, one after the other: true is the done button, false is leaving the app.
struct SubmitCase {
    const char* name;
    bool firstIsDone;
    bool secondIsDone;
};

class OutroControllerSubmit : public OutroControllerTest,
                              public testing::WithParamInterface<SubmitCase> {
protected:
    void Act(bool done) {
        if (done)
            outro->UserSelectsDone();
        else
            app.SendApplicationFocus(false);
        // Both ways wait out the hand-off, so a wrong second report would have had time to arrive.
        HandOff();
    }
};

TEST_P(OutroControllerSubmit, TheScoreIsSubmittedOnce) {
    const SubmitCase& row = GetParam();
    EndWith(10.5f);
    Act(row.firstIsDone);
    // 10.5 seconds count as 10 whole ones, and 10 * 111 = 1110.
    EXPECT_EQ(service.reports, std::vector<int>{1110});
    EXPECT_EQ(total->text(), "1,110") << "the count-up is completed";
    Act(row.secondIsDone);
    EXPECT_EQ(service.reports, std::vector<int>{1110});
}

INSTANTIATE_TEST_SUITE_P(Actions, OutroControllerSubmit,
                         testing::Values(SubmitCase{"DoneTwice", true, true},
                                         SubmitCase{"DoneThenLeavingTheApp", true, false},
                                         SubmitCase{"LeavingTheAppThenDone", false, true}),
                         testing::PrintToStringParamName());

TEST_F(OutroControllerTest, SubmittingEmptiesTheBus) {
    const EventCounter ended(EventsIDs::GAME_ENDED);
    EndWith(10.5f);
    ASSERT_EQ(ended.count, 1);
    outro->UserSelectsDone();
    // Submitting drops the listeners, the test's own counter among them. The two events sent now
    // reach nobody: the counter stays at 1, and the stinger played at the end of the match is not
    // heard again.
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::GAME_ENDED, nullptr);
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::GAME_TIME_ENDED, nullptr);
    HandOff();
    EXPECT_EQ(ended.count, 1);
    EXPECT_EQ(Played(SoundNames::SCORE_DIALOG_STINGER), 1);
}

TEST_F(OutroControllerTest, TheBreakdownRisesInSevenTonesTheLastTwice) {
    EndWith(10.5f);
    std::vector<std::string> tones;
    // Other sounds may be requested at the end as well, so the tones are picked by name, in the
    // order they were asked for.
    for (const platform::AudioRequest& play : audio.Requests(platform::AudioRequest::Kind::Play))
        if (play.name.starts_with("Points Multiplier"))
            tones.push_back(play.Describe());
    // The plays are requested by the first frame after the end, with the timing left to their
    // delays, so no frames are stepped for it. Tone 06 comes twice, at 2.7 and 3.2, which makes
    // seven plays of six sounds.
    EXPECT_EQ(tones, (Lines{"Play 'Points Multiplier 01' volume 1 delay 0",
                            "Play 'Points Multiplier 02' volume 0.5 delay 0.3",
                            "Play 'Points Multiplier 03' volume 0.5 delay 0.8",
                            "Play 'Points Multiplier 04' volume 0.5 delay 1.5",
                            "Play 'Points Multiplier 05' volume 0.5 delay 2.1",
                            "Play 'Points Multiplier 06' volume 0.5 delay 2.7",
                            "Play 'Points Multiplier 06' volume 0.5 delay 3.2"}));
}

struct RollUpCase {
    const char* name;
    float secondsLeft;
    // Expected plays of the roll-up sound, and of the landing sound as well.
    int rollUps;
    std::string total;
};

class OutroControllerRollUp : public OutroControllerTest,
                              public testing::WithParamInterface<RollUpCase> {};

TEST_P(OutroControllerRollUp, CountsTheTotalUpWithSoundsOnlyForPoints) {
    const RollUpCase& row = GetParam();
    EndWith(row.secondsLeft);
    // The half second in kRollUpSeconds absorbs the part of a frame that the cast cuts off.
    Step(static_cast<int>(kRollUpSeconds / kFrame));
    EXPECT_EQ(Played(SoundNames::NUMBER_ROLL_UP), row.rollUps);
    EXPECT_EQ(Played(SoundNames::NUMBER_LAND), row.rollUps);
    // Five more seconds let the number settle before the text is compared.
    Step(static_cast<int>(5.0f / kFrame));
    EXPECT_EQ(total->text(), row.total);
}

// 0.5 holds no whole second, so the score is 0: no sounds, but the text must still read 0.
INSTANTIATE_TEST_SUITE_P(Scores, OutroControllerRollUp,
                         testing::Values(RollUpCase{"Points", 10.5f, 1, "1,110"},
                                         RollUpCase{"NoPoints", 0.5f, 0, "0"}),
                         testing::PrintToStringParamName());

}  // namespace
