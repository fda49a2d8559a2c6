/*
 * Drives one animator through its states frame by frame and checks the state it reports, the float
 * its motions write and the journal its exit listener fills. Frames last 0.1 s, so a 0.2 s motion
 * takes two of them. A state is left through Play, a trigger or the end of its motion, and the
 * journal keeps the order and frame of those exits next to the callback inside Shoot.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "support/SceneTest.h"

using platform::Animator;
using platform::AnimatorStateInfo;
using platform::Tween;
using platform::Tweens;
using Journal = std::vector<std::string>;

namespace {

// An animator with three states over one float:
//   Idle (no motion) --"Shoot"--> Shoot (0 -> 1 in 0.2 s, an event at 0.1 s)
//   Shoot --end--> Fade (1 -> 0.5 in 0.2 s) --end--> Idle
// Every state left is written to the journal as "<name>:<completed>@<frame>".
class AnimatorTest : public testsupport::SceneTest {
protected:
    AnimatorTest() {
        animator.AddState("Idle");
        animator.AddState("Shoot", [this] {
            // The callback sits at an absolute time in the sequence, not after the tween, so with
            // 0.1 s frames it fires on Shoot's first frame, halfway through the motion.
            return Tweens::NewSequence().Append(Linear(1.0f, 0.2f)).InsertCallback(0.1f, [this] {
                journal.push_back("event@" + Frame());
            });
        });
        animator.AddState("Fade", [this] { return Linear(0.5f, 0.2f); });
        animator.AddTransition("Idle", "Shoot", "Shoot");
        animator.AddExitTransition("Shoot", "Fade");
        animator.AddExitTransition("Fade", "Idle");
        listener = animator.AddStateExitListener([this](Animator&, const AnimatorStateInfo& info) {
            journal.push_back(info.name + ":" + (info.completed ? "done" : "cut") + "@" + Frame());
        });
    }

    static std::string Frame() { return std::to_string(platform::Time::frameCount()); }

    // No start value is passed: the motion begins from what the getter returns. Fade runs down
    // from 1 only because Shoot has left the value there.
    Tween Linear(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                                 duration)
            .SetEase(platform::Ease::Linear);
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            app.Tick(0.1f);
    }

    float value = 0.0f;
    // The animator is added to this object, so the object has to be declared first; members are
    // initialised in declaration order.
    platform::GameObject& object = scene.CreateGameObject("panel");
    Animator& animator = object.AddComponent<Animator>();
    int listener = 0;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndWaitsThere) {
    Step(3);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_TRUE(journal.empty());
}

TEST_F(AnimatorTest, TriggerMovesAlongAndMotionEndsLeadOnInTheSameFrame) {
    Step(1);
    animator.SetTrigger("Shoot");
    EXPECT_EQ(animator.currentState(), "Shoot");
    Step(2);  // Shoot's motion ends in frame 3, Fade begins
    EXPECT_EQ(animator.currentState(), "Fade");
    EXPECT_EQ(value, 1.0f);
    Step(2);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(value, 0.5f);
    // Idle has no motion to complete, so the trigger cuts it. Shoot then uses frames 2 and 3, and
    // Fade, entered in frame 3, uses frames 4 and 5.
    EXPECT_EQ(journal, (Journal{"Idle:cut@1", "event@2", "Shoot:done@3", "Fade:done@5"}));
}

TEST_F(AnimatorTest, TriggerWithoutATransitionWaitsForAStateThatHasOne) {
    animator.SetTrigger("Shoot");  // before the animator has started: no state yet
    EXPECT_EQ(animator.currentState(), "");
    // The first frame enters Idle and spends the waiting trigger at once, so Idle is already left
    // when the frame is over.
    Step(1);
    EXPECT_EQ(animator.currentState(), "Shoot");
    Step(5);
    // Consumed once: back in Idle it does not fire again.
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, ResetTriggerForgetsAWaitingTrigger) {
    animator.SetTrigger("Shoot");
    animator.ResetTrigger("Shoot");
    Step(2);
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, PlayCutsTheCurrentStateAndReplaysFromTheBeginning) {
    animator.Play("Shoot");
    Step(1);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    animator.Play("Shoot");
    // The replay jumps back to the start value 0 inside Play, without waiting for a frame; it does
    // not go on from the 0.5 reached so far.
    EXPECT_EQ(value, 0.0f);
    Step(1);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    // Played before it started, the animator never entered Idle.
    EXPECT_EQ(journal, (Journal{"event@1", "Shoot:cut@1", "event@2"}));
}

TEST_F(AnimatorTest, LeavingPausesTheMotionWhereItIs) {
    animator.Play("Fade");
    // Set after Play on purpose: the motion reads its start value later than that. From 1 it
    // reaches 0.75 after half its time, while a start at 0 would have given 0.25.
    value = 1.0f;
    Step(1);
    animator.Play("Idle");
    Step(3);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownStateIsRefusedWithAWarning) {
    platform::LogCapture log;
    Step(1);
    animator.Play("Dance");
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              (Journal{"Animator on panel (platform::Animator) has no state named \"Dance\""}));
}

TEST_F(AnimatorTest, ChangeMadeByAListenerWinsOverTheOneItInterrupts) {
    // This listener is added beside the fixture's. It calls Play while Shoot's exit to Fade is
    // still under way, and the nested change has to stand.
    animator.AddStateExitListener([](Animator& a, const AnimatorStateInfo& info) {
        if (info.IsName("Shoot"))
            a.Play("Idle");
    });
    animator.Play("Shoot");
    Step(2);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(value, 1.0f);  // Fade never ran
}

TEST_F(AnimatorTest, RemovedListenerHearsNothing) {
    animator.RemoveStateExitListener(listener);
    animator.Play("Shoot");
    // Cutting Shoot would have put an entry in the journal if the listener were still registered.
    animator.Play("Fade");
    EXPECT_TRUE(journal.empty());
}

TEST_F(AnimatorTest, SwitchedOffItDropsItsStateQuietlyAndStartsOverWhenOn) {
    animator.Play("Shoot");
    Step(1);
    // Switching off leaves Shoot without telling the listener, so the journal holds just the event
    // from frame 1. Switching on enters Idle immediately, with no frame in between.
    object.SetActive(false);
    EXPECT_EQ(animator.currentState(), "");
    object.SetActive(true);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(journal, (Journal{"event@1"}));
}

TEST_F(AnimatorTest, DestroyedAnimatorStopsItsMotion) {
    animator.Play("Shoot");
    Step(1);
    platform::Destroy(animator);
    Step(1);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

}  // namespace
