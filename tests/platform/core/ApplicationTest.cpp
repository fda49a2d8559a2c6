/*
 * Drives an application by hand, one Tick at a time, and checks which callbacks reach the
 * components and in what order. Recorder components append entries such as "A.Update" to a shared
 * journal, and a test compares the whole journal with the expected list, so a missing, extra or
 * misplaced callback fails alike. The journal is cleared between setup and the step under test. To
 * act in the middle of a frame, a test gives a Recorder a react function, which gets the name of
 * the callback being run. The ApplicationLifetime tests stand apart from the fixture because they
 * create and end applications of their own.
 */
#include "platform/core/Application.h"

#include <gtest/gtest.h>

#include "support/SceneTest.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SequenceWaits.h"
#include "platform/core/Time.h"

using platform::Application;
using platform::FramePhase;
using platform::GameObject;
using platform::Time;
using testsupport::Recorder;
using Journal = std::vector<std::string>;

namespace {

// The application, the scene and the journal are inherited from SceneTest; this class only gives
// the suite its name.
class ApplicationTest : public testsupport::SceneTest {
protected:
};

TEST_F(ApplicationTest, AwakeAndOnEnableRunAtCreationStartBeforeTheFirstUpdate) {
    GameObject& object = scene.CreateGameObject("object");
    object.AddComponent<Recorder>(journal, "A");
    object.AddComponent<Recorder>(journal, "B");
    // AddComponent wakes and enables a component before it returns, so A is done before B begins,
    // and no Tick is needed.
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));

    journal.clear();
    app.Tick(0.1f);
    // A frame goes pass by pass and not component by component: both Starts, then both Updates,
    // then both LateUpdates.
    EXPECT_EQ(journal, (Journal{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate",
                                "B.LateUpdate"}));

    journal.clear();
    app.Tick(0.1f);
    EXPECT_EQ(journal, (Journal{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(ApplicationTest, ComponentsOnAnInactiveObjectWakeWhenItFirstBecomesActive) {
    GameObject& object = scene.CreateGameObject("object");
    // The object must be inactive before the component is added, or AddComponent would run Awake
    // at once.
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "A");
    app.Tick(0.1f);
    EXPECT_TRUE(journal.empty());

    object.SetActive(true);
    // SetActive runs the delayed Awake and OnEnable itself; only Start waits for the next frame.
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));
    journal.clear();
    app.Tick(0.1f);
    EXPECT_EQ(journal, (Journal{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(ApplicationTest, DeactivatingAParentDisablesTheSubtreeAndReactivatingEnablesIt) {
    GameObject& parent = scene.CreateGameObject("parent");
    GameObject& child = parent.CreateChild("child");
    parent.AddComponent<Recorder>(journal, "P");
    child.AddComponent<Recorder>(journal, "C");
    // This frame uses up both Starts, so a repeated one after the reactivation would show in the
    // last comparison.
    app.Tick(0.1f);

    journal.clear();
    parent.SetActive(false);
    EXPECT_EQ(journal, (Journal{"P.OnDisable", "C.OnDisable"}));
    // The child keeps its own flag; only the state combined with its ancestors turns false.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    app.Tick(0.1f);
    // The two entries are the OnDisable calls from above, so the Tick has added none.
    EXPECT_EQ(journal.size(), 2u) << "inactive objects get no Update";

    journal.clear();
    parent.SetActive(true);
    app.Tick(0.1f);
    EXPECT_EQ(journal, (Journal{"P.OnEnable", "C.OnEnable", "P.Update", "C.Update", "P.LateUpdate",
                                "C.LateUpdate"}))
        << "no second Awake or Start";
}

TEST_F(ApplicationTest, AChildDeactivatedItselfStaysDisabledWhenItsParentComesBack) {
    GameObject& parent = scene.CreateGameObject("parent");
    GameObject& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(journal, "C");
    child.SetActive(false);
    parent.SetActive(false);
    // Drops the Awake, OnEnable and OnDisable entries of the setup, leaving only what the parent's
    // return causes.
    journal.clear();
    parent.SetActive(true);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(ApplicationTest, DisabledComponentGetsNoUpdateAndStartsWhenFirstEnabled) {
    GameObject& object = scene.CreateGameObject("object");
    auto& recorder = object.AddComponent<Recorder>(journal, "A");
    recorder.SetEnabled(false);
    app.Tick(0.1f);
    // The component was still enabled when it was added, hence the full pair before OnDisable. The
    // Tick did not use up its Start.
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.OnDisable"}));

    journal.clear();
    recorder.SetEnabled(true);
    app.Tick(0.1f);
    EXPECT_EQ(journal, (Journal{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(ApplicationTest, ComponentAddedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    GameObject& object = scene.CreateGameObject("object");
    auto& spawner = object.AddComponent<Recorder>(journal, "A");
    app.Tick(0.1f);
    spawner.react = [&](const std::string& callback) {
        if (callback == "Update") {
            object.AddComponent<Recorder>(journal, "New");
            spawner.react = nullptr;
        }
    };
    journal.clear();
    app.Tick(0.1f);
    // Awake and OnEnable run inside AddComponent, in the middle of A's Update. The new component
    // joins no pass of the frame under way, not even the LateUpdate that is still to come.
    EXPECT_EQ(journal, (Journal{"A.Update", "New.Awake", "New.OnEnable", "A.LateUpdate"}));
    journal.clear();
    app.Tick(0.1f);
    // The start pass comes before all updates, so New starts ahead of A.Update but then updates
    // after A, in the order of adding.
    EXPECT_EQ(journal,
              (Journal{"New.Start", "A.Update", "New.Update", "A.LateUpdate", "New.LateUpdate"}));
}

// Sets a started component, one disabled before its Start and one never awoken side by side.
// Removing the first and the third must not lose or repeat the Start that the second is still
// owed.
TEST_F(ApplicationTest, DestroyedComponentsStartedOrNotLeaveTheOthersToStart) {
    GameObject& started = scene.CreateGameObject("started");
    started.AddComponent<Recorder>(journal, "Started");
    app.Tick(0.1f);
    GameObject& object = scene.CreateGameObject("object");
    auto& waiting = object.AddComponent<Recorder>(journal, "Waiting");
    waiting.SetEnabled(false);
    GameObject& neverActive = scene.CreateGameObject("never active");
    neverActive.SetActive(false);
    neverActive.AddComponent<Recorder>(journal, "NeverActive");
    // Destroy only marks the objects; the Tick below carries the removal out at its end.
    platform::Destroy(&started);
    platform::Destroy(&neverActive);
    app.Tick(0.1f);

    waiting.SetEnabled(true);
    object.AddComponent<Recorder>(journal, "Late");
    // Cleared after enabling and adding, so the entries those calls write at once stay out of the
    // comparison.
    journal.clear();
    app.Tick(0.1f);
    EXPECT_EQ(journal, (Journal{"Waiting.Start", "Late.Start", "Waiting.Update", "Late.Update",
                                "Waiting.LateUpdate", "Late.LateUpdate"}));
}

// Overrides Update alone; the frame learns that its LateUpdate is empty.
class UpdateOnly final : public platform::Component {
public:
    // Keeps a pointer, so the journal must outlive the component.
    explicit UpdateOnly(Journal& journal) : _journal(&journal) {}

protected:
    void Update() override { _journal->push_back("UpdateOnly.Update"); }

private:
    Journal* _journal;
};

// Overrides no callback, so no pass has anything to call on it.
class Silent final : public platform::Component {};

TEST_F(ApplicationTest, ComponentsWithoutFrameCallbacksLeaveThePassesOthersKeepTheirOrder) {
    GameObject& object = scene.CreateGameObject("object");
    // The order of adding is silent, doomed, silent, UpdateOnly, so the entries that go lie before
    // and between those that stay.
    object.AddComponent<Silent>();
    GameObject& doomed = scene.CreateGameObject("doomed");
    doomed.AddComponent<Recorder>(journal, "Doomed");
    object.AddComponent<Silent>();
    object.AddComponent<UpdateOnly>(journal);
    app.Tick(0.1f);
    // Destroyed once the silent ones have left the passes, so every list has gaps to close.
    platform::Destroy(&doomed);
    app.Tick(0.1f);

    // Added after the gaps were closed, it must line up behind UpdateOnly in the update pass.
    object.AddComponent<Recorder>(journal, "Late");
    journal.clear();
    app.Tick(0.1f);
    app.Tick(0.1f);
    // Two frames in one journal: the first holds Late.Start, the second repeats the updates
    // without it. UpdateOnly shows up in neither LateUpdate pass.
    EXPECT_EQ(journal, (Journal{"Late.Start", "UpdateOnly.Update", "Late.Update", "Late.LateUpdate",
                                "UpdateOnly.Update", "Late.Update", "Late.LateUpdate"}));
}

// A recorder that can be sent idle and woken, as a component waiting for work does.
class Sleeper final : public Recorder {
public:
    using Recorder::Recorder;
    void SetIdle(bool idle) { SetUpdateIdle(idle); }
};

TEST_F(ApplicationTest, AnIdleComponentIsSkippedAndWokenItRunsInItsOwnPlace) {
    GameObject& object = scene.CreateGameObject("object");
    auto& waker = object.AddComponent<Recorder>(journal, "Waker");
    auto& sleeper = object.AddComponent<Sleeper>(journal, "Sleeper");
    object.AddComponent<Recorder>(journal, "After");
    app.Tick(0.1f);
    sleeper.SetIdle(true);
    journal.clear();
    app.Tick(0.1f);
    // Idling takes a component out of LateUpdate as well as Update.
    EXPECT_EQ(journal, (Journal{"Waker.Update", "After.Update", "Waker.LateUpdate",
                                "After.LateUpdate"}));

    // Woken by a component before it in the same frame: it runs that frame, in its place.
    waker.react = [&sleeper](const std::string& callback) {
        if (callback == "Update")
            sleeper.SetIdle(false);
    };
    journal.clear();
    app.Tick(0.1f);
    // Waking is not enabling: no OnEnable or Start appears, and the sleeper runs between its
    // neighbours instead of at the end.
    EXPECT_EQ(journal, (Journal{"Waker.Update", "Sleeper.Update", "After.Update",
                                "Waker.LateUpdate", "Sleeper.LateUpdate", "After.LateUpdate"}));
}

platform::Sequence NoteEachFrame(Journal& journal) {
    // Waits before it writes, so the first entry comes only when a frame resumes it. The loop has
    // no exit, and the coroutine holds the journal by reference, so the journal must outlive it.
    for (;;) {
        co_await platform::NextFrame();
        journal.push_back("sequence");
    }
}

TEST_F(ApplicationTest, FramePhasesRunInOrder) {
    GameObject& object = scene.CreateGameObject("object");
    auto& recorder = object.AddComponent<Recorder>(journal, "A");
    app.Tick(0.1f);
    recorder.StartSequence(NoteEachFrame(journal));
    // Destroying in LateUpdate shows where removal falls in the frame: after the LateUpdate pass
    // and before the render hooks.
    recorder.react = [&](const std::string& callback) {
        if (callback == "LateUpdate")
            platform::Destroy(object);
    };
    // The hooks are added in the reverse of the order they must run in, so the phase has to decide
    // and not the order of adding.
    app.AddFrameHook(FramePhase::Render, [&] { journal.push_back("render"); });
    app.AddFrameHook(FramePhase::Tweens, [&] { journal.push_back("tweens"); });
    app.AddFrameHook(FramePhase::Input, [&] { journal.push_back("input"); });
    journal.clear();
    app.Tick(0.1f);
    EXPECT_EQ(journal, (Journal{"input", "A.Update", "sequence", "tweens", "A.LateUpdate",
                                "A.OnDisable", "A.OnDestroy", "render"}));
}

TEST_F(ApplicationTest, TimeScaleScalesGameTimeButNotRealTime) {
    app.Tick(0.1f);
    Time::SetTimeScale(0.5f);
    // At half speed the 0.2 s frame counts as 0.1 s of game time. With the first frame, game time
    // is 0.1 + 0.1 = 0.2 and real time 0.1 + 0.2 = 0.3.
    app.Tick(0.2f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::time(), 0.2f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.3f);
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST(ApplicationLifetime, OnlyOneRunsAtATimeAndANewOneRestartsTheClock) {
    {
        Application first;
        first.Tick(1.0f);
        // Left at zero on purpose: the next application must come up with a scale of 1 again.
        Time::SetTimeScale(0.0f);
        EXPECT_THROW(Application second, std::logic_error);
    }
    // The first application ended with its block, and the failed second one must not have
    // registered itself.
    EXPECT_THROW(Application::Current(), std::logic_error);
    Application next;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST(ApplicationLifetime, EndingTheApplicationDestroysEveryObjectWithCallbacks) {
    // Declared outside the block because the entries of interest are written while the application
    // is being destroyed.
    Journal journal;
    {
        Application app;
        GameObject& kept = platform::SceneManager::CreateScene("Test").CreateGameObject("kept");
        kept.AddComponent<Recorder>(journal, "A");
        // Even an object kept across scene loads must get its last callbacks when the application
        // ends.
        platform::SceneManager::DontDestroyOnLoad(kept);
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnDestroy"}));
}

}  // namespace
