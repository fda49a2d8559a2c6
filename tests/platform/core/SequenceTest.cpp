/*
 * Checks how coroutine sequences start, wait, nest, fail and stop while Application::Tick drives
 * them. A test starts small coroutines on the host component, steps some frames and compares what
 * they noted, often with the frame number, as in "child@2". Where stopping matters, a FrameGuard
 * inside the coroutine notes when its locals are destroyed, which tells an ended sequence from one
 * that is only paused. Coroutines keep references to the journal and to variables of the test, so
 * these must stay alive for as long as a coroutine may use them.
 */
#include "platform/core/Sequence.h"

#include <gtest/gtest.h>

#include "support/NamedCase.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SequenceWaits.h"
#include "platform/core/Time.h"

using platform::Application;
using platform::NextFrame;
using platform::RealSeconds;
using platform::Seconds;
using platform::Sequence;
using platform::SequenceHandle;
using platform::Time;
using platform::Until;
using Journal = std::vector<std::string>;

namespace {

struct Host : platform::Component {};

// Notes when a sequence's frame is destroyed.
struct FrameGuard {
    Journal& journal;
    std::string label;
    ~FrameGuard() { journal.push_back(label + " destroyed"); }
};

// The count is 0 before the first tick and 1 during it, so "x@2" means the second tick.
std::string AtFrame(const std::string& what) {
    return what + "@" + std::to_string(Time::frameCount());
}

class SequenceTest : public testing::Test {
protected:
    void Step(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i)
            app.Tick(dt);
    }

    Journal journal;  // outlives the application, whose teardown still writes
    Application app;
    // These initialisers run in declaration order: the application exists before the scene is
    // made, and the object before its component.
    platform::GameObject& object =
        platform::SceneManager::CreateScene("Test").CreateGameObject("host");
    Host& host = object.AddComponent<Host>();
};

// The waits are taken by value so that they live in the coroutine's own frame, whatever happens to
// the caller's vector. The result is a reference, because the test reads it after the coroutine
// has ended.
Sequence WaitEach(std::vector<float> waits, int& finishedFrame) {
    for (float wait : waits)
        co_await Seconds(wait);
    finishedFrame = Time::frameCount();
}

using testsupport::PrintTo;

struct TimedCase {
    const char* name;
    std::vector<float> waits;
    float dt;
    int finishFrame;
};

class SequenceTimingTest : public SequenceTest, public testing::WithParamInterface<TimedCase> {};

TEST_P(SequenceTimingTest, FinishesOnTheExpectedFrame) {
    const TimedCase& row = GetParam();
    int finishedFrame = -1;
    host.StartSequence(WaitEach(row.waits, finishedFrame));
    // The two spare frames let a sequence that is late by one or two frames report its real frame,
    // where it would otherwise leave only -1.
    Step(row.finishFrame + 2, row.dt);
    EXPECT_EQ(finishedFrame, row.finishFrame);
}

// A wait of 0.25 at 0.1 per frame ends on frame 3, which is 0.05 too late. That surplus counts
// towards the next wait, so two such waits end at 0.5 on frame 5 and not on frame 6. In the same
// way 0.05 and 0.05 fit in one frame. The last row needs ten waits of 0.1 to take ten frames in
// spite of float rounding.
INSTANTIATE_TEST_SUITE_P(
    Sequence, SequenceTimingTest,
    testing::Values(TimedCase{"ThreeTenthsInTenthSteps", {0.3f}, 0.1f, 3},
                    TimedCase{"PartFrameRoundsUp", {0.25f}, 0.1f, 3},
                    TimedCase{"ExactlyOneFrame", {0.1f}, 0.1f, 1},
                    TimedCase{"ZeroStillWaitsAFrame", {0.0f}, 0.1f, 1},
                    TimedCase{"HalfSecondAtSixtyFps", {0.5f}, 1.0f / 60.0f, 30},
                    TimedCase{"OvershootCarriesIntoTheNextWait", {0.25f, 0.25f}, 0.1f, 5},
                    TimedCase{"TwoShortWaitsFitInOneFrame", {0.05f, 0.05f}, 0.1f, 1},
                    TimedCase{"TenTenthsTakeTenFrames",
                              {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
                              0.1f,
                              10}),
    [](const testing::TestParamInfo<TimedCase>& info) { return info.param.name; });

Sequence NoteAfter(Journal& journal, bool realTime, float seconds) {
    if (realTime)
        co_await RealSeconds(seconds);
    else
        co_await Seconds(seconds);
    journal.push_back(AtFrame(realTime ? "real" : "game"));
}

TEST_F(SequenceTest, RealSecondsRunWhileGameTimeIsFrozen) {
    // With a scale of 0 the real wait still ends on frame 2, while the game wait makes no progress
    // in five frames. After the scale returns to 1, its 0.2 seconds take frames 6 and 7.
    Time::SetTimeScale(0.0f);
    host.StartSequence(NoteAfter(journal, true, 0.2f));
    host.StartSequence(NoteAfter(journal, false, 0.2f));
    Step(5);
    EXPECT_EQ(journal, Journal{"real@2"});
    Time::SetTimeScale(1.0f);
    Step(2);
    EXPECT_EQ(journal, (Journal{"real@2", "game@7"}));
}

Sequence NoteSteps(Journal& journal) {
    journal.push_back(AtFrame("begin"));
    co_await NextFrame();
    journal.push_back(AtFrame("next"));
}

TEST_F(SequenceTest, RunsAtOnceUntilItsFirstWait) {
    Step(1);
    const SequenceHandle handle = host.StartSequence(NoteSteps(journal));
    // The first entry is there before another tick, so StartSequence itself runs the body up to
    // its first wait.
    EXPECT_EQ(journal, Journal{"begin@1"});
    EXPECT_TRUE(handle.IsRunning());
    Step(1);
    EXPECT_EQ(journal, (Journal{"begin@1", "next@2"}));
    EXPECT_FALSE(handle.IsRunning());
}

Sequence NoteWhen(Journal& journal, const bool& flag) {
    // The lambda refers to the caller's variable and not to a copy, so a change made by the test
    // between frames is seen at the next check.
    co_await Until([&flag] { return flag; });
    journal.push_back(AtFrame("until"));
}

TEST_F(SequenceTest, UntilContinuesAtOnceOrOnTheFirstFrameItHolds) {
    bool flag = true;
    host.StartSequence(NoteWhen(journal, flag));
    // The condition already holds, so the sequence passes the wait inside StartSequence, on frame
    // 0, without giving up a frame.
    EXPECT_EQ(journal, Journal{"until@0"});

    journal.clear();
    flag = false;
    host.StartSequence(NoteWhen(journal, flag));
    Step(3);
    EXPECT_TRUE(journal.empty());
    flag = true;
    Step(1);
    EXPECT_EQ(journal, Journal{"until@4"});
}

Sequence Child(Journal& journal, float seconds) {
    co_await Seconds(seconds);
    journal.push_back(AtFrame("child"));
}

Sequence Parent(Journal& journal) {
    co_await Child(journal, 0.2f);
    journal.push_back(AtFrame("parent"));
    co_await Child(journal, 0.1f);
    journal.push_back(AtFrame("parent"));
}

TEST_F(SequenceTest, ParentContinuesInTheFrameItsChildFinishes) {
    host.StartSequence(Parent(journal));
    // The first child ends on frame 2, and the parent starts the second in that same frame, so its
    // 0.1 seconds end on frame 3. The fourth frame shows that nothing more is written.
    Step(4);
    EXPECT_EQ(journal, (Journal{"child@2", "parent@2", "child@3", "parent@3"}));
}

Sequence Throws(const char* message) {
    // Waiting a frame first makes the throw happen during a tick, when the sequence has been
    // resumed, and not inside StartSequence.
    co_await NextFrame();
    throw std::runtime_error(message);
}

Sequence Catches(Journal& journal) {
    try {
        co_await Throws("boom");
    } catch (const std::runtime_error& error) {
        journal.push_back(AtFrame(std::string("caught ") + error.what()));
    }
}

TEST_F(SequenceTest, ChildExceptionIsRethrownIntoTheParent) {
    host.StartSequence(Catches(journal));
    Step(2);
    EXPECT_EQ(journal, Journal{"caught boom@1"});
}

TEST_F(SequenceTest, UncaughtExceptionIsLoggedAndEndsTheSequence) {
    platform::LogCapture capture;
    const SequenceHandle handle = host.StartSequence(Throws("bad deal"));
    Step(1);
    // The tick returns normally: the exception goes no further than the log, where the message
    // names the object and the component type.
    EXPECT_EQ(
        capture.Texts(platform::LogLevel::Error),
        std::vector<std::string>{"Sequence on host (Host) stopped by an exception: bad deal"});
    EXPECT_FALSE(handle.IsRunning());
}

Sequence Forever(Journal& journal, std::string label) {
    FrameGuard guard{journal, label};
    for (;;) {
        co_await NextFrame();
        journal.push_back(AtFrame(label));
    }
}

TEST_F(SequenceTest, StopByHandleEndsItAndDestroysItsFrame) {
    const SequenceHandle stopped = host.StartSequence(Forever(journal, "a"));
    const SequenceHandle other = host.StartSequence(Forever(journal, "b"));
    Step(1);
    host.StopSequence(stopped);
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    Step(1);
    // "a destroyed" comes before "b@2", so the stopped sequence is gone before the other one runs
    // again, and that one is not affected.
    EXPECT_EQ(journal, (Journal{"a@1", "b@1", "a destroyed", "b@2"}));
}

Sequence ParentOfForever(Journal& journal) {
    FrameGuard guard{journal, "parent"};
    co_await Forever(journal, "child");
}

TEST_F(SequenceTest, StoppingAParentDestroysTheChildItAwaits) {
    const SequenceHandle handle = host.StartSequence(ParentOfForever(journal));
    // No frame is run after this call, so both coroutine frames are destroyed within it, the
    // awaited child before the parent that holds it.
    host.StopSequence(handle);
    EXPECT_EQ(journal, (Journal{"child destroyed", "parent destroyed"}));
}

// The handle is taken by reference because it does not exist yet when the coroutine is made. The
// wait for a frame gives the test time to store it before it is read.
Sequence StopsItself(Journal& journal, platform::Component& owner, const SequenceHandle& self) {
    FrameGuard guard{journal, "self"};
    co_await NextFrame();
    owner.StopSequence(self);
    journal.push_back("runs on to its next wait");
    // This condition is true and would normally let the sequence straight through. Since it has
    // been stopped, it ends here instead and the last entry is never written.
    co_await Until([] { return true; });
    journal.push_back("never");
}

TEST_F(SequenceTest, StoppingItselfTakesEffectAtTheNextWait) {
    SequenceHandle handle;
    handle = host.StartSequence(StopsItself(journal, host, handle));
    Step(2);
    EXPECT_EQ(journal, (Journal{"runs on to its next wait", "self destroyed"}));
}

TEST_F(SequenceTest, StopsWhenItsObjectIsDeactivatedButNotWhenDisabled) {
    const SequenceHandle handle = host.StartSequence(Forever(journal, "a"));
    // Disabling the component leaves the sequence running for another frame. Deactivating the
    // object ends it at once, without a tick.
    host.SetEnabled(false);
    Step(1);
    EXPECT_TRUE(handle.IsRunning());
    object.SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(journal, (Journal{"a@1", "a destroyed"}));
}

TEST_F(SequenceTest, StopsWhenItsOwnerIsDestroyed) {
    const SequenceHandle handle = host.StartSequence(Forever(journal, "a"));
    // Destruction does not take effect at once: the sequence still runs in the next frame and is
    // ended within that same tick.
    platform::Destroy(host);
    Step(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(journal, (Journal{"a@1", "a destroyed"})) << "ran in its last frame";
}

TEST_F(SequenceTest, DoesNotStartOnAnInactiveObject) {
    object.SetActive(false);
    platform::LogCapture capture;
    const SequenceHandle handle = host.StartSequence(NoteSteps(journal));
    EXPECT_FALSE(handle.IsRunning());
    // Calling the coroutine function has already created it, yet not even its first entry is
    // written. Its body runs only when StartSequence lets it.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(capture.Texts(platform::LogLevel::Error),
              std::vector<std::string>{
                  "Sequence couldn't be started because the game object 'host' is inactive"});
}

Sequence Nothing() {
    co_return;
}

Sequence InstantWait() {
    co_await Until([] { return true; });
}

Sequence ManyInstantChildren(int count, int& finished) {
    for (int i = 0; i < count; ++i) {
        co_await Nothing();
        co_await InstantWait();
        ++finished;
    }
}

TEST_F(SequenceTest, ManyChildrenFinishingAtOnceDoNotGrowTheStack) {
    int finished = 0;
    // All 200000 rounds, each with two children, finish inside this one call. If each finished
    // child resumed its parent through a nested call, the depth would grow with the count and
    // exhaust the stack.
    host.StartSequence(ManyInstantChildren(200000, finished));
    EXPECT_EQ(finished, 200000);
}

Sequence ZeroWaitsForever(int& iterations) {
    for (;;) {
        // A wait of zero still has to give up the frame, or this loop would never return from a
        // single tick.
        co_await Seconds(0.0f);
        ++iterations;
    }
}

TEST_F(SequenceTest, ZeroWaitInALoopAdvancesOncePerFrame) {
    int iterations = 0;
    host.StartSequence(ZeroWaitsForever(iterations));
    Step(3);
    EXPECT_EQ(iterations, 3);
}

}  // namespace
