/*
 * Steps a match clock through frames of chosen length and compares the time left with the sounds,
 * flyouts, vibrations and bus events that come out. The fixture puts the rules and the clock on
 * one object; a test usually sets the time with RunFrom, steps, then reads the recorders of the
 * base fixture. Those recorders pile up until Forget is called, so a test with a second phase
 * forgets the first one. Freezes are measured with FramesHeld, which itself spends frames. Two
 * parameterised suites cover the cue marks and the bus events that hold the clock.
 */
#include "match/MatchTimeController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchSceneTest.h"
#include "RecordingMatchTutorials.h"
#include "engine/events/FtueStateUpdate.h"
#include "support/NamedCase.h"

namespace {

using matchtest::EventCounter;
using matchtest::Lines;
using platform::AudioRequest;
using testsupport::PrintTo;

// A clock beside the rules, stopped, with the match's full time.
class MatchTimeControllerTest : public matchtest::MatchSceneTest {
protected:
    MatchTimeControllerTest() {
        platform::GameObject& object = scene.CreateGameObject("Match");
        rules = &object.AddComponent<RulesController>();
        clock = &object.AddComponent<MatchTimeController>();
        // One frame lets both components start; whatever was recorded on the way is dropped, so a
        // test begins with empty recorders.
        Step(1);
        Forget();
    }

    // Running from `remaining`, with what came before forgotten.
    void RunFrom(float remaining) {
        // The time is set before the timer starts, so the first frame after this counts down from
        // exactly `remaining`.
        clock->SetInitialPlayTime(remaining);
        clock->StartTimer();
        Forget();
    }

    // Frames of kFrame until the time moves; 0 when it moves in the first.
    int FramesHeld() {
        // The frame in which the time moves is counted too and taken off at the end: with two
        // frames held, three are stepped and 2 is returned. A clock that does not move gives 99,
        // as the loop stops after 100 frames.
        int held = 0;
        for (const float before = clock->timeRemainingForPlay();
             held < 100 && clock->timeRemainingForPlay() == before; ++held)
            Step(1);
        return held - 1;
    }

    static void Announce(std::string_view event, const IEventInfo* info = nullptr) {
        EventSystemHandler::Instance().DispatchEvent(event, nullptr, info);
    }

    // Counts since the last Forget, which empties the haptics record as well.
    int Vibrations() const { return static_cast<int>(haptics.Triggered().size()); }
};

// `from` and `frame` choose which marks one frame crosses; the rest is what that frame must give,
// empty lists included.
struct CueCase {
    // Becomes part of the test's name, so it must be unique in its suite and hold only letters,
    // digits and underscores.
    const char* name;
    float from;
    float frame;
    Lines sounds;
    Lines flyouts;
    int vibrations;
};

class MatchTimeControllerCue : public MatchTimeControllerTest,
                               public testing::WithParamInterface<CueCase> {};

// The frame ends at from - frame. From 11.5 a frame of 2 ends at 9.5 and passes both 11 and 10,
// yet a single cue comes out.
TEST_P(MatchTimeControllerCue, OneFrameGivesTheFirstCueItsChangeCrosses) {
    const CueCase& row = GetParam();
    RunFrom(row.from);
    Step(1, row.frame);
    EXPECT_FLOAT_EQ(clock->timeRemainingForPlay(), row.from - row.frame);
    EXPECT_EQ(audio.PlayedGroups(), row.sounds);
    EXPECT_EQ(flyouts, row.flyouts);
    EXPECT_EQ(Vibrations(), row.vibrations);
}

// Where several marks are crossed the higher one wins, 2 before 1, except that reaching zero beats
// them all: 31.5 - 32 = -0.5 gives just the out of time flyout. The rows with a sound expect no
// vibration, the rows with a flyout expect one.
INSTANTIATE_TEST_SUITE_P(
    Marks, MatchTimeControllerCue,
    testing::Values(
        CueCase{"ThirtyOneSecondsSound", 31.5f, 1.0f, {"30s Left Transition"}, {}, 0},
        CueCase{"ThirtySecondsLeft", 30.5f, 1.0f, {}, {"base 30 SECONDS LEFT!"}, 1},
        CueCase{"ElevenSecondsSound", 11.5f, 1.0f, {"10s Left Transition"}, {}, 0},
        CueCase{"TenSecondsLeft", 10.5f, 1.0f, {}, {"base 10 SECONDS LEFT!"}, 1},
        CueCase{"ThreeSeconds", 3.5f, 1.0f, {}, {"base 3 SECONDS"}, 1},
        CueCase{"OneSecond", 1.5f, 1.0f, {}, {"base 1 SECOND"}, 1},
        CueCase{"OutOfTime", 0.5f, 1.0f, {}, {"outOfTime Out of time!"}, 1},
        CueCase{"NoMarkCrossed", 20.5f, 1.0f, {}, {}, 0},
        CueCase{"ThroughElevenAndTenTheSoundOnly", 11.5f, 2.0f, {"10s Left Transition"}, {}, 0},
        CueCase{"ThroughTwoAndOneTheFirst", 2.5f, 2.0f, {}, {"base 2 SECONDS"}, 1},
        CueCase{"ThroughEverythingOutOfTimeOnly", 31.5f, 32.0f, {}, {"outOfTime Out of time!"}, 1}),
    testing::PrintToStringParamName());

TEST_F(MatchTimeControllerTest, ThirtySecondsSwitchesTheMusicOnce) {
    RunFrom(30.5f);
    Step(1, 1.0f);
    // 29.5 + 5 = 34.5, and five frames of a second bring it back to 29.5. So 30 is crossed twice:
    // the flyout repeats, the playlist request does not.
    clock->AddPlayTime(5.0f);
    Step(5, 1.0f);
    const std::vector<AudioRequest> music = audio.Requests(AudioRequest::Kind::StartPlaylist);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].playlist, "gameplayMusic30s");
    EXPECT_EQ(flyouts, (Lines{"base 30 SECONDS LEFT!", "base 30 SECONDS LEFT!"}));
}

TEST_F(MatchTimeControllerTest, ThirtySecondsOpensItsTutorialInsteadUntilItIsCompleted) {
    const RecordingMatchTutorials tutorials;
    // With the tutorial not yet completed the cue goes to the registered tutorials in place of the
    // flyout, while the vibration still comes.
    userData->SetCompletedFTUI_FirstTimerHits30Seconds(false);
    RunFrom(30.5f);
    Step(1, 1.0f);
    EXPECT_EQ(tutorials.moments,
              std::vector<TutorialMoments>{TutorialMoments::FirstTimerHits30Seconds});
    EXPECT_TRUE(flyouts.empty());
    EXPECT_EQ(Vibrations(), 1);
}

TEST_F(MatchTimeControllerTest, TimeGivenBackRepeatsTheTenSecondsFlyoutButNotTheSound) {
    RunFrom(11.5f);
    // 11.5 to 10.5 plays the sound and 10.5 to 9.5 shows the flyout; the two steps after that give
    // nothing new and end at 8.
    Step(2, 1.0f);
    Step(1, 1.0f);
    Step(1, 0.5f);
    EXPECT_EQ(audio.PlayedGroups(), Lines{"10s Left Transition"});
    EXPECT_EQ(flyouts, Lines{"base 10 SECONDS LEFT!"});
    Forget();

    // Giving time back lifts 8 past 10 and 11 to 13, and passing a mark upwards gives no cue.
    clock->AddPlayTime(5.0f);
    EXPECT_FLOAT_EQ(clock->timeRemainingForPlay(), 13.0f);
    EXPECT_TRUE(audio.PlayedGroups().empty());
    EXPECT_TRUE(flyouts.empty());
    EXPECT_EQ(Vibrations(), 0);

    // The steps end at 12, 11 and 10. The last one lands exactly on 10 and the flyout comes, so
    // reaching a mark is enough.
    Step(3, 1.0f);
    EXPECT_TRUE(audio.PlayedGroups().empty()) << "the 11 second sound plays once a match";
    EXPECT_EQ(flyouts, Lines{"base 10 SECONDS LEFT!"});
}

TEST_F(MatchTimeControllerTest, NoTimeIsGivenOnceItHasRunOut) {
    // Zero already counts as run out, and so does the stretch below it before the end is
    // announced.
    for (const float remaining : {0.0f, -0.5f}) {
        SCOPED_TRACE(remaining);
        clock->SetInitialPlayTime(remaining);
        clock->AddPlayTime(5.0f);
        EXPECT_EQ(clock->timeRemainingForPlay(), remaining);
    }
}

TEST_F(MatchTimeControllerTest, TheEndIsAnnouncedBelowTheGraceAndEachFrameUntilStopped) {
    const EventCounter ended(EventsIDs::GAME_TIME_ENDED);
    RunFrom(0.5f);
    std::vector<int> heard;
    for (int frame = 0; frame < 5; ++frame) {
        Step(1, 0.5f);
        heard.push_back(ended.count);
    }
    // 0, -0.5, -1 (not below the grace yet), -1.5, -2.
    EXPECT_EQ(heard, (std::vector<int>{0, 0, 0, 1, 2}));

    // Stopping ends the countdown along with the repeated event, so the time stays at the -2 of
    // the last frame.
    clock->StopTimer();
    Step(2, 0.5f);
    EXPECT_EQ(ended.count, 2);
    EXPECT_FLOAT_EQ(clock->timeRemainingForPlay(), -2.0f);
}

TEST_F(MatchTimeControllerTest, ATimedFreezeHoldsItsLengthAndOneFrameMore) {
    RunFrom(100.0f);
    // A freeze of two frames holds three: the time first moves in the fourth step.
    clock->FreezeTimerTimed(2 * kFrame);
    EXPECT_EQ(FramesHeld(), 3);
    EXPECT_FALSE(clock->freezeActive());
}

TEST_F(MatchTimeControllerTest, ANamedFreezeHoldsATimedOneStill) {
    RunFrom(100.0f);
    // The timed freeze is set first, then ten frames, five times its length, pass under the named
    // one. It must still hold its full three frames afterwards, so it may not count down while the
    // named freeze is there.
    clock->FreezeTimerTimed(2 * kFrame);
    clock->FreezeTimerNamed(PauseController::PauseInputBlockStr, false);
    const float streak = clock->timeSinceLastStreakEvent();
    const float raw = clock->rawTimeSinceStart();
    Step(10);
    EXPECT_EQ(clock->timeRemainingForPlay(), 100.0f);
    EXPECT_EQ(clock->timeSinceLastStreakEvent(), streak);
    EXPECT_FLOAT_EQ(clock->rawTimeSinceStart(), raw + 10 * kFrame) << "raw time counts on";

    clock->CancelFreeze(std::string_view("NotFrozen"));
    Step(1);
    EXPECT_EQ(clock->timeRemainingForPlay(), 100.0f) << "an unknown name cancels nothing";

    clock->CancelFreeze(std::string_view(PauseController::PauseInputBlockStr));
    EXPECT_EQ(FramesHeld(), 3) << "the timed freeze had not counted down";
}

TEST_F(MatchTimeControllerTest, CancellingAReferenceRemovesTheFreezesThatHoldIt) {
    RunFrom(100.0f);
    const int unnamed = clock->FreezeTimerUnnamed();
    clock->CancelFreeze(unnamed);
    EXPECT_FALSE(clock->freezeActive());

    // Both calls use one name, and the second reference replaces the first under it, so cancelling
    // the older reference removes nothing.
    const int first = clock->FreezeTimerNamed("Modal", false);
    const int second = clock->FreezeTimerNamed("Modal", false);
    clock->CancelFreeze(first);
    EXPECT_TRUE(clock->freezeActive()) << "the name holds its newer reference";
    clock->CancelFreeze(second);
    EXPECT_FALSE(clock->freezeActive());

    // A timed freeze can be cancelled by its reference too, long before its 5 seconds are up, and
    // the very next frame moves the time.
    const int timed = clock->FreezeTimerTimed(5.0f);
    clock->CancelFreeze(timed);
    EXPECT_FALSE(clock->freezeActive());
    EXPECT_EQ(FramesHeld(), 0);
}

TEST_F(MatchTimeControllerTest, AnUnnamedFreezeIsNamedAfterItsReference) {
    RunFrom(100.0f);
    const int reference = clock->FreezeTimerUnnamed();
    // The text must match the clock's own spelling of the name, spaces and dash included.
    clock->CancelFreeze(std::string_view("unnamed - " + std::to_string(reference)));
    EXPECT_FALSE(clock->freezeActive());
}

// One event that must hold the clock and one that must let it go, each sent with the given
// tutorial state. The event names are views, so they need strings that outlive the suite.
struct BusFreezeCase {
    const char* name;
    std::string_view holds;
    std::string holdingState;
    std::string_view releases;
    std::string releasingState;
};

class MatchTimeControllerBusFreeze : public MatchTimeControllerTest,
                                     public testing::WithParamInterface<BusFreezeCase> {};

TEST_P(MatchTimeControllerBusFreeze, HoldsTheClockBetweenItsEvents) {
    const BusFreezeCase& row = GetParam();
    RunFrom(100.0f);
    FtueStateUpdate holding;
    holding.State = row.holdingState;
    Announce(row.holds, &holding);
    Step(4);
    EXPECT_EQ(clock->timeRemainingForPlay(), 100.0f);

    FtueStateUpdate releasing;
    releasing.State = row.releasingState;
    // The release takes effect during the dispatch: the next frame already moves the time, so 0
    // frames are held.
    Announce(row.releases, &releasing);
    EXPECT_EQ(FramesHeld(), 0);
}

// The tutorial row sends the same event twice, so there the state alone decides between holding
// and releasing.
INSTANTIATE_TEST_SUITE_P(
    Events, MatchTimeControllerBusFreeze,
    testing::Values(BusFreezeCase{"RoundResultsUntilTheNextDeal", EventsIDs::ON_ROUND_RESULTS, "",
                                  EventsIDs::ON_DEALING_ANIMATION_COMPLETE, ""},
                    BusFreezeCase{"TutorialWhileActive", EventsIDs::ON_FTUE_STATE_UPDATE,
                                  std::string(FtueStateUpdate::ACTIVE),
                                  EventsIDs::ON_FTUE_STATE_UPDATE,
                                  std::string(FtueStateUpdate::DISABLED)}),
    testing::PrintToStringParamName());

TEST_F(MatchTimeControllerTest, TheFirstShownDealStartsTheClock) {
    // Frames before the deal is shown must not count, so after four more the raw time is 4 *
    // kFrame and not 8 * kFrame.
    Step(4);
    EXPECT_FALSE(clock->IsTimerRunning());
    EXPECT_EQ(clock->rawTimeSinceStart(), 0.0f);
    Announce(EventsIDs::ON_DEALING_ANIMATION_COMPLETE);
    Step(4);
    EXPECT_FLOAT_EQ(clock->timeRemainingForPlay(), rules->initialTimeForMatch() - 4 * kFrame);
    EXPECT_FLOAT_EQ(clock->rawTimeSinceStart(), 4 * kFrame);
}

}  // namespace
