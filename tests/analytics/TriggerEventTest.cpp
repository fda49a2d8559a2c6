/*
 * Checks an event that fires once, through Invoke or through its time-out, whichever comes first,
 * and then runs its listeners. The callbacks write words into the journal, so one comparison shows
 * what ran and in which order. Time moves only through app.Tick.
 */
#include "analytics/TriggerEvent.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "support/SceneTest.h"

namespace {

class Owner : public platform::Component {};

// A trigger on a component of its own, with every call written to the journal.
class TriggerEventTest : public testsupport::SceneTest {
protected:
    // Building inside the optional lets a test end the trigger's life early with reset().
    TriggerEvent& Make(float timeOut) {
        trigger.emplace(owner, [this] { journal.push_back("success"); }, timeOut,
                        [this] { journal.push_back("timed out"); });
        return *trigger;
    }

    std::function<void()> Listener(std::string name) {
        // The name is captured by value because the parameter is gone when the listener runs.
        return [this, name] { journal.push_back(name); };
    }

    // Belongs to the base fixture's scene, so it outlives the trigger that refers to it.
    Owner& owner = scene.CreateGameObject("Owner").AddComponent<Owner>();
    std::optional<TriggerEvent> trigger;
};

TEST_F(TriggerEventTest, FiresOnceCallingSuccessThenTheListenersInOrder) {
    TriggerEvent& event = Make(0.0f);
    event.AddListener(Listener("first"));
    event.AddListener(Listener("second"));
    EXPECT_TRUE(journal.empty());
    event.Invoke();
    event.Invoke();
    EXPECT_TRUE(event.HasFinished());
    EXPECT_EQ(journal, (std::vector<std::string>{"success", "first", "second"}));
}

TEST_F(TriggerEventTest, AListenerAddedAfterItFiredRunsAtOnce) {
    TriggerEvent& event = Make(0.0f);
    event.Invoke();
    event.AddListener(Listener("late"));
    EXPECT_EQ(journal, (std::vector<std::string>{"success", "late"}));
}

TEST_F(TriggerEventTest, TheTimeOutFiresItWithoutSuccess) {
    TriggerEvent& event = Make(6.0f);
    event.AddListener(Listener("listener"));
    // 59 frames of 0.1 make 5.9 seconds, just under the limit of 6.
    for (int frame = 0; frame < 59; ++frame)
        app.Tick(0.1f);
    EXPECT_FALSE(event.HasFinished());
    app.Tick(0.1f);
    EXPECT_TRUE(event.HasFinished());
    EXPECT_TRUE(event.HasTimedOut());
    // Comes too late: "success" must not appear after the time-out.
    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"timed out", "listener"}));
}

TEST_F(TriggerEventTest, ATriggerThatFiredIgnoresItsTimeOut) {
    TriggerEvent& event = Make(1.0f);
    event.Invoke();
    // Two seconds of frames, well past the time-out of one.
    for (int frame = 0; frame < 20; ++frame)
        app.Tick(0.1f);
    EXPECT_FALSE(event.HasTimedOut());
    EXPECT_EQ(journal, std::vector<std::string>{"success"});
}

TEST_F(TriggerEventTest, ATriggerGoneBeforeItsTimeOutLeavesNothingBehind) {
    Make(1.0f);
    // Destroyed with its time-out pending; the frames below must not call back into it.
    trigger.reset();
    for (int frame = 0; frame < 20; ++frame)
        app.Tick(0.1f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerEventTest, AThrowingListenerLetsTheOthersRunThenRaisesTheLastError) {
    TriggerEvent& event = Make(0.0f);
    event.AddListener([] { throw std::runtime_error("one"); });
    event.AddListener(Listener("between"));
    event.AddListener([] { throw std::runtime_error("two"); });
    event.AddListener(Listener("last"));
    try {
        event.Invoke();
        FAIL() << "no exception";
    } catch (const TriggerEventException& error) {
        EXPECT_STREQ(error.what(), "Exception occurred during Event Invocation");
        try {
            // The wrapper keeps the original as an exception pointer, so it has to be rethrown to
            // read its text. "two" has replaced "one".
            std::rethrow_exception(error.inner);
        } catch (const std::runtime_error& inner) {
            EXPECT_STREQ(inner.what(), "two");
        }
    }
    // "last" was added after the second thrower, so neither exception cut the round short.
    EXPECT_EQ(journal, (std::vector<std::string>{"success", "between", "last"}));
    EXPECT_TRUE(event.HasFinished());
}

}  // namespace
