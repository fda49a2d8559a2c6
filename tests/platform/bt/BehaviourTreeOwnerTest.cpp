/*
 * Checks how an owner component queues requests to run its behaviour tree and reports each result
 * to the caller's completion. The tree is a single task that lasts a chosen number of ticks and
 * counts its starts on the blackboard. Completions write label, result and frame number to a
 * journal, so a test can compare both the order and the timing of runs. Setting a tree starts
 * nothing; RunTree asks for a run, and the frames that follow tick it.
 */
#include "platform/bt/BehaviourTreeOwner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/bt/ActionTask.h"
#include "platform/bt/TaskNode.h"
#include "platform/bt/TaskType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "support/SceneTest.h"

namespace platform::bt {
namespace {

using Lines = std::vector<std::string>;

// Ends after `frames` ticks with `success`, counting its runs in the "Runs" variable.
class Wait final : public ActionTask {
public:
    // The number of frames must be at least 1, because the count is compared for equality only
    // after it has been raised.
    Wait(int frames, bool success) : _frames(frames), _success(success) {}

protected:
    void OnExecute(Blackboard& blackboard) override {
        // Get returns a reference that is raised in place; the fixture sets the variable to 0
        // beforehand.
        ++blackboard.Get<int>("Runs");
        // The same task object serves every run of its tree, so the count has to start over here.
        _ticks = 0;
        // The tick that starts the run counts as its first, so a wait of 1 ends in the frame it
        // starts.
        OnUpdate(blackboard);
    }
    void OnUpdate(Blackboard&) override {
        if (++_ticks == _frames)
            EndAction(_success);
    }

private:
    int _frames;
    bool _success;
    int _ticks = 0;
};

std::unique_ptr<BehaviourTree> WaitTree(int frames, bool success) {
    // Static, so that it outlives every tree whose node is built with it.
    static const TaskType kWaitType{"Wait", TaskKind::Action, {}, {}, "", {}};
    return std::make_unique<BehaviourTree>(
        "wait", "", std::make_unique<TaskNode>(kWaitType, std::make_unique<Wait>(frames, success)));
}

class BehaviourTreeOwnerTest : public testsupport::SceneTest {
protected:
    BehaviourTreeOwnerTest() { owner.blackboard().Set("Runs", 0); }

    // The label is captured by value because the completion is called in a later frame, when the
    // argument is gone.
    BehaviourTreeOwner::Completion Report(const std::string& label) {
        return [this, label](bool success) {
            journal.push_back(label + " " + (success ? "true" : "false") + " at frame " +
                              std::to_string(Time::frameCount()));
        };
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            app.Tick(0.1f);
    }
    int Runs() { return owner.blackboard().Get<int>("Runs"); }

    BehaviourTreeOwner& owner = scene.CreateGameObject("seat").AddComponent<BehaviourTreeOwner>();
};

TEST_F(BehaviourTreeOwnerTest, RunsOncePerRequestTickingOnceAFrame) {
    owner.SetTree(WaitTree(3, true));
    Step(2);
    EXPECT_EQ(Runs(), 0);
    owner.RunTree(Report("first"));
    const int requested = Time::frameCount();
    Step(2);
    EXPECT_TRUE(owner.IsRunning());
    EXPECT_TRUE(journal.empty());
    // The run takes the three frames after the request. The two frames beyond them show that the
    // tree does not start again by itself.
    Step(3);
    EXPECT_EQ(journal, Lines{"first true at frame " + std::to_string(requested + 3)});
    EXPECT_EQ(Runs(), 1);
    EXPECT_FALSE(owner.IsRunning());
}

TEST_F(BehaviourTreeOwnerTest, RequestsMadeDuringARunEachGetTheirOwnRun) {
    owner.SetTree(WaitTree(2, false));
    owner.RunTree(Report("first"));
    owner.RunTree(Report("second"));
    const int requested = Time::frameCount();
    Step(6);
    // The second run starts in the frame after the first one ends: frames 1 and 2 go to the first,
    // 3 and 4 to the second.
    EXPECT_EQ(journal, (Lines{"first false at frame " + std::to_string(requested + 2),
                              "second false at frame " + std::to_string(requested + 4)}));
    EXPECT_EQ(Runs(), 2);
}

TEST_F(BehaviourTreeOwnerTest, CompletionMayAskForTheNextRun) {
    owner.SetTree(WaitTree(1, true));
    owner.RunTree([this](bool) {
        journal.push_back("first");
        // Asked for from inside a completion, the new run is neither lost nor started in the same
        // frame; it takes the next one, so it ends two frames after the first request.
        owner.RunTree(Report("again"));
    });
    const int requested = Time::frameCount();
    Step(3);
    EXPECT_EQ(journal, (Lines{"first", "again true at frame " + std::to_string(requested + 2)}));
}

TEST_F(BehaviourTreeOwnerTest, RunWithoutTreeLogsAndFails) {
    LogCapture capture;
    owner.RunTree(Report("run"));
    const int requested = Time::frameCount();
    Step(1);
    // The failure is reported in the next frame and not from inside RunTree, the same way as a
    // result from a real run.
    EXPECT_EQ(journal, Lines{"run false at frame " + std::to_string(requested + 1)});
    EXPECT_EQ(
        capture.Texts(LogLevel::Error),
        Lines{"BehaviourTreeOwner :: seat (platform::bt::BehaviourTreeOwner) has no tree to run"});
}

TEST_F(BehaviourTreeOwnerTest, TreeIsKeptWhileARunGoesOn) {
    owner.SetTree(WaitTree(2, true));
    owner.RunTree(Report("run"));
    Step(1);
    LogCapture capture;
    // This tree would end with false after five ticks, so a report of true one frame later proves
    // that the first tree is still in use.
    owner.SetTree(WaitTree(5, false));
    EXPECT_EQ(
        capture.Texts(LogLevel::Error),
        Lines{"BehaviourTreeOwner :: seat (platform::bt::BehaviourTreeOwner) cannot change its "
              "tree while it runs"});
    Step(1);
    EXPECT_EQ(journal.size(), 1u);
    // A search from the back limited to position 0 tests whether the text starts with these words.
    EXPECT_EQ(journal.front().rfind("run true", 0), 0u);
}

TEST_F(BehaviourTreeOwnerTest, CancelledRunsNeverReportAndQueuedOnesNeverRun) {
    owner.SetTree(WaitTree(2, true));
    owner.RunTree(Report("going on"));
    owner.RunTree(Report("queued"));
    Step(1);

    // The first run is halfway through its two ticks. It still finishes in the next frame, but
    // silently, and the queued request is dropped.
    owner.CancelRuns();
    Step(4);
    owner.RunTree(Report("later"));
    const int requested = Time::frameCount();
    Step(2);

    // The frames stepped after the cancel have let the old run end, so the later one starts
    // without delay and takes its usual two frames.
    EXPECT_EQ(journal, Lines{"later true at frame " + std::to_string(requested + 2)});
    EXPECT_EQ(Runs(), 2) << "the run going on finished; the queued one never started";
}

}  // namespace
}  // namespace platform::bt
