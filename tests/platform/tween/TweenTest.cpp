/*
 * Tests single tweens from creation to their end: timing, delays, loops, callbacks, killing,
 * pausing, restarting and awaiting. Most tests animate the fixture's value, step fixed frames and
 * compare the value, the journal or the state of the handle. Time is the main theme: a tween first
 * moves in the frame after its creation, while one started from another's callback takes over the
 * time left in that frame. Tables drive the chains and loops, where the frame of completion
 * matters as much as the value.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

#include "TweenFixture.h"
#include "platform/core/Log.h"
#include "platform/core/SequenceWaits.h"
#include "platform/tween/Tweens.h"
#include "support/NamedCase.h"

using platform::LoopType;
using platform::Sequence;
using platform::Time;
using platform::Tween;
using platform::Tweens;
using tweentest::TweenFixture;

namespace {

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, NewTweenFirstMovesInTheNextFrameAndEndsOnTime) {
    TweenValue(1.0f, 0.3f).OnComplete(Note("done"));
    EXPECT_EQ(value, 0.0f);
    Step(1);
    EXPECT_NEAR(value, 1.0f / 3.0f, 1e-4f);
    Step(2);
    // Compared exactly: the last frame must put the end value itself, not a rounded sum of steps.
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"done@3"}));
}

// The changes to the value during the delay are the point. The tween starts from the 6 it finds
// when the delay ends, and halfway to 10 it stands at 8; a start read at creation would give
// another result.
TEST_F(TweenTest, ReadsItsStartValueWhenTheDelayRunsOut) {
    TweenValue(10.0f, 0.2f).SetDelay(0.2f);
    value = 4.0f;
    Step(1);
    EXPECT_EQ(value, 4.0f);  // untouched while waiting
    value = 6.0f;
    Step(2);
    EXPECT_NEAR(value, 8.0f, 1e-4f);
}

// A chain started from on-complete callbacks, each link `duration` long.
struct ChainCase {
    const char* name;
    std::vector<float> durations;
    float dt;
    // The frame in which the last link completes, counted from 1.
    int lastFrame;
};

using testsupport::PrintTo;

class TweenChainTest : public TweenFixture, public testing::WithParamInterface<ChainCase> {
protected:
    // Each link's callback starts the next one, until the index passes the last duration. Link
    // number index tweens to index + 1, so the final value equals the number of links.
    void StartLink(std::size_t index) {
        const std::vector<float>& durations = GetParam().durations;
        if (index == durations.size()) {
            endedFrame = Time::frameCount();
            return;
        }
        TweenValue(static_cast<float>(index + 1), durations[index]).OnComplete([this, index] {
            StartLink(index + 1);
        });
    }

    // Stays -1 if the chain never reaches its end.
    int endedFrame = -1;
};

TEST_P(TweenChainTest, EndsOnTheFrameTheSummedDurationsGive) {
    StartLink(0);
    // The three extra frames let a chain that ends late record its real frame, so the failure
    // shows by how much.
    Step(GetParam().lastFrame + 3, GetParam().dt);
    EXPECT_EQ(endedFrame, GetParam().lastFrame);
    EXPECT_EQ(value, static_cast<float>(GetParam().durations.size()));
}

// Leftover time has to pass from link to link. Two links of 0.25 s fill five frames of 0.1 s; if
// each began on a fresh frame, they would take three frames each and end in the sixth. Links of
// zero length use no time, so 0.15 s alone decides the fifth row.
INSTANTIATE_TEST_SUITE_P(
    Chains, TweenChainTest,
    testing::Values(
        ChainCase{"TwoQuartersInTenthFrames", {0.25f, 0.25f}, 0.1f, 5},
        ChainCase{"FourShortLinksInsideOneFrame", {0.02f, 0.02f, 0.02f, 0.02f}, 0.1f, 1},
        ChainCase{"TenLinksAtSixtyFps", std::vector<float>(10, 0.05f), 1.0f / 60.0f, 30},
        ChainCase{"ExactFrameMultiples", {0.3f, 0.3f}, 0.1f, 6},
        ChainCase{"ZeroLengthLinks", {0.0f, 0.0f, 0.15f}, 0.1f, 2}),
    [](const testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, LinkStartedFromACallbackMovesByTheLeftoverAtOnce) {
    TweenValue(1.0f, 0.25f).OnComplete([this] { TweenValue(2.0f, 0.25f); });
    Step(3);  // the first link used 0.05 s of the third frame
    // The second link starts from 1 and uses the remaining 0.05 s of its 0.25 s, a fifth of the
    // way to 2.
    EXPECT_NEAR(value, 1.2f, 1e-4f);
}

// The ending tween runs on game time and the new one on real time, so the leftover is not handed
// over. The new tween stays at 0 in frame 3 and first moves in frame 4, by 0.1 of its 0.5 s.
TEST_F(TweenTest, LeftoverGoesOnlyToALinkOnTheSameClock) {
    float other = 0.0f;
    TweenValue(1.0f, 0.25f).OnComplete([&other] {
        Tweens::To<float>([&other] { return other; }, [&other](float v) { other = v; }, 1.0f, 0.5f)
            .SetEase(platform::Ease::Linear)
            .SetUnscaledTime();
    });
    Step(3);
    EXPECT_EQ(other, 0.0f);
    Step(1);
    EXPECT_NEAR(other, 0.2f, 1e-4f);
}

// With a time scale of 0 the two frames add nothing to game time, yet each adds 0.1 s of real
// time, half of the 0.4 s.
TEST_F(TweenTest, GameTimeStopsWithTheTimeScaleAndRealTimeRunsOn) {
    float real = 0.0f;
    TweenValue(1.0f, 0.4f);
    Tweens::To<float>([&real] { return real; }, [&real](float v) { real = v; }, 1.0f, 0.4f)
        .SetEase(platform::Ease::Linear)
        .SetUnscaledTime();
    Time::SetTimeScale(0.0f);
    Step(2);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
}

struct LoopCase {
    const char* name;
    // Counts all passes including the first; -1 repeats without end.
    int loops;
    LoopType type;
    std::vector<float> values;  // after each 0.1 s frame, for a 0.2 s tween 0 -> 1
    int completedFrame;         // -1: never
};

class TweenLoopTest : public TweenFixture, public testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValuesFollowThePasses) {
    const LoopCase& row = GetParam();
    int completed = -1;
    TweenValue(1.0f, 0.2f).SetLoops(row.loops, row.type).OnComplete([&completed] {
        completed = Time::frameCount();
    });
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        Step(1);
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(value, row.values[i], 1e-4f);
    }
    EXPECT_EQ(completed, row.completedFrame);
}

// With Restart, the frame that ends a pass already shows the start of the next, so 1 appears only
// after the last pass. With Yoyo the turning point is shown as 1, and an even number of passes
// ends back at the start.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    testing::Values(
        LoopCase{
            "RestartThrice", 3, LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, 6},
        LoopCase{"YoyoTwiceEndsAtTheStart", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, 4},
        LoopCase{
            "YoyoThriceEndsAtTheEnd", 3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}, 6},
        LoopCase{"EndlessYoyoNeverCompletes",
                 -1,
                 LoopType::Yoyo,
                 {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f},
                 -1}),
    [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

// A plain kill leaves the value at the halfway point, drops the on-complete callback and makes the
// handle invalid.
TEST_F(TweenTest, KillStopsWhereItIsWithoutTheCallback) {
    Tween tween = TweenValue(1.0f, 0.4f).OnComplete(Note("done"));
    Step(2);
    tween.Kill();
    Step(3);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(tween.IsValid());
}

TEST_F(TweenTest, KillWithCompletingAndCompleteJumpToTheEndAndRunTheCallbackOnce) {
    const std::vector<std::function<void(Tween&)>> finishers = {
        [](Tween& tween) { tween.Kill(true); },
        [](Tween& tween) { tween.Complete(); },
    };
    for (std::size_t i = 0; i < finishers.size(); ++i) {
        SCOPED_TRACE(i);
        journal.clear();
        // The next tween reads its start from this value, so the second round would otherwise
        // begin at the end.
        value = 0.0f;
        Tween tween = TweenValue(1.0f, 0.4f).OnComplete(Note("done"));
        Step(1);
        finishers[i](tween);
        EXPECT_EQ(value, 1.0f);
        // The further frames prove that the callback does not run a second time. Its only entry
        // bears the frame of the finishing call, five frames back.
        Step(5);
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"done@" + std::to_string(Time::frameCount() - 5)}));
        EXPECT_FALSE(tween.IsPlaying());
    }
}

// Two back-and-forth passes end on the start value, which has not been read yet during the delay.
// Completing must fetch it first, or there would be no 3 to return to.
TEST_F(TweenTest, CompletingDuringTheDelayReadsTheStartFirst) {
    value = 3.0f;
    Tween tween = TweenValue(1.0f, 0.4f).SetDelay(1.0f).SetLoops(2, LoopType::Yoyo);
    tween.Complete();
    EXPECT_EQ(value, 3.0f);  // a back-and-forth pair ends where it began
}

// No last pass exists to decide the result, so the end value is used, even though the tween was on
// its way back at that moment.
TEST_F(TweenTest, CompletingAnEndlessTweenStopsAtItsEndValue) {
    Tween tween = TweenValue(1.0f, 0.2f).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("done"));
    Step(3);
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, CallbackKillingItsOwnTweenOrStartingTheSameTargetIsSafe) {
    // Declared before it is assigned because the callback refers to it.
    Tween first;
    first = TweenValue(1.0f, 0.1f).SetTarget(object).OnComplete([this, &first] {
        // The tween is already completing, so this must neither run the callback again nor stop
        // the tween started next.
        first.Kill(true);
        TweenValue(5.0f, 0.1f).SetTarget(object);
    });
    Step(2);
    EXPECT_EQ(value, 5.0f);
}

// The exception stays inside the tween update: its text is logged once, and the other tween still
// reaches its end in the same frames.
TEST_F(TweenTest, FailingCallbackIsLoggedAndTheOtherTweensGoOn) {
    platform::LogCapture log;
    float other = 0.0f;
    TweenValue(1.0f, 0.1f).OnComplete([] { throw std::runtime_error("no card view"); });
    Tweens::To<float>([&other] { return other; }, [&other](float v) { other = v; }, 1.0f, 0.2f);
    Step(2);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              (std::vector<std::string>{"A tween's on-complete callback failed: no card view"}));
}

// The returned count covers the two tweens of this target. The third, with another target, plays
// on to its end.
TEST_F(TweenTest, KillOfATargetStopsOnlyItsTweensAndCountsThem) {
    platform::GameObject& other = scene.CreateGameObject("other");
    float otherValue = 0.0f;
    TweenValue(1.0f, 0.4f).SetTarget(object).OnComplete(Note("first"));
    TweenValue(1.0f, 0.4f).SetTarget(object).OnComplete(Note("second"));
    Tweens::To<float>([&otherValue] { return otherValue; },
                      [&otherValue](float v) { otherValue = v; }, 1.0f, 0.4f)
        .SetTarget(other);
    Step(1);
    EXPECT_TRUE(Tweens::IsTweening(object));
    EXPECT_EQ(Tweens::Kill(object), 2);
    EXPECT_FALSE(Tweens::IsTweening(object));
    EXPECT_TRUE(Tweens::IsTweening(other));
    Step(5);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(otherValue, 1.0f);
}

// Completion reaches the tween still in its delay as well. Both run in order of creation within
// the call, before any frame, so the second one's 2 is the final value.
TEST_F(TweenTest, KillOfATargetWithCompletingRunsEveryCallback) {
    TweenValue(1.0f, 0.4f).SetTarget(object).OnComplete(Note("first"));
    TweenValue(2.0f, 0.4f).SetTarget(object).SetDelay(1.0f).OnComplete(Note("second"));
    EXPECT_EQ(Tweens::Kill(object, true), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first@0", "second@0"}));
    EXPECT_EQ(value, 2.0f);
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweensQuietly) {
    platform::GameObject& doomed = scene.CreateGameObject("doomed");
    // Kept as a separate target value, so that it can still be asked about after the object is
    // gone.
    const platform::TweenTarget doomedTransform = doomed.transform();
    TweenValue(1.0f, 0.4f).SetTarget(doomed).OnComplete(Note("done"));
    Tween tween = TweenValue(1.0f, 0.4f).SetTarget(doomedTransform);
    Step(1);
    platform::Destroy(doomed);
    Step(1);  // destroyed at the end of this frame
    EXPECT_FALSE(tween.IsValid());
    EXPECT_FALSE(Tweens::IsTweening(doomedTransform));
    const float stopped = value;
    Step(5);
    EXPECT_EQ(value, stopped);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

// Waiting counts as tweening, while pausing and having ended do not. Turning auto-kill off keeps
// the ended tween, so its handle can still report completion.
TEST_F(TweenTest, TweeningCoversTheDelayButNotAPausedOrEndedKeptTween) {
    Tween tween = TweenValue(1.0f, 0.1f).SetDelay(0.5f).SetTarget(object).SetAutoKill(false);
    EXPECT_TRUE(Tweens::IsTweening(object));
    tween.Pause();
    EXPECT_FALSE(Tweens::IsTweening(object));
    tween.Play();
    Step(6);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(Tweens::IsTweening(object));
}

// Time spent paused is not caught up: the three paused frames add nothing, and one more frame
// takes the value from 0.25 to 0.5.
TEST_F(TweenTest, PausedTweenHoldsAndResumesFromTheNextFrame) {
    Tween tween = TweenValue(1.0f, 0.4f);
    Step(1);
    tween.Pause();
    Step(3);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    tween.Play();
    Step(1);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

// The restart goes back to the remembered 2 at once. Reading the start anew would find 4 and leave
// nothing to animate. The callback stays attached and runs again two frames after the restart.
TEST_F(TweenTest, KeptTweenRestartsFromItsOriginalStart) {
    value = 2.0f;
    Tween tween = TweenValue(4.0f, 0.2f).SetAutoKill(false).OnComplete(Note("done"));
    Step(3);
    ASSERT_TRUE(tween.IsComplete());
    tween.Restart();
    EXPECT_EQ(value, 2.0f);
    Step(3);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"done@2", "done@5"}));
}

// The tween is taken by value, since the coroutine can outlive the caller's argument. The journal
// is only referenced and must outlive the coroutine.
Sequence AwaitTween(Tween tween, std::vector<std::string>& journal) {
    co_await tween.WaitForCompletion();
    journal.push_back("resumed@" + std::to_string(Time::frameCount()));
}

struct Host : platform::Component {};

// An empty handle does not wait at all, so its coroutine resumes at frame 0. The first tween ends
// in frame 2 and the second is killed after frame 3, and each waiter notices one frame later.
TEST_F(TweenTest, SequenceAwaitsTheTweenUntilItEndsOrIsKilled) {
    Host& host = object.AddComponent<Host>();
    Tween ending = TweenValue(1.0f, 0.2f);
    Tween killed = TweenValue(1.0f, 5.0f);
    host.StartSequence(AwaitTween(ending, journal));
    host.StartSequence(AwaitTween(killed, journal));
    host.StartSequence(AwaitTween(Tween(), journal));
    Step(3);
    killed.Kill();
    Step(1);
    // Tweens move after sequences: the waiter sees an end in the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"resumed@0", "resumed@3", "resumed@4"}));
}

}  // namespace
