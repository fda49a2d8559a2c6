/*
 * Tests the scene's event dispatcher, whose rules for changes during a dispatch differ from a
 * fixed snapshot. A listener is held once per event, one added during a dispatch is called by that
 * same dispatch, and a removal waits until the outermost dispatch has ended, even if it ends by an
 * exception. Listeners log their names into a shared list, and the table at the end compares the
 * dispatch in which A acts with the one after it.
 */
#include "engine/framework/GameEventDispatcher.h"

#include <gtest/gtest.h>

#include "support/NamedCase.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace {

using Names = std::vector<std::string>;

const GameEvent kEvent{"Evt"};
const GameEvent kOtherEvent{"OtherEvt"};

// Writes its name into a shared log, then runs its action once.
struct Listener {
    std::string name;
    Names* log = nullptr;
    std::function<void()> action;

    void OnEvent(const void*, const GameEvent&) {
        log->push_back(name);
        if (action) {
            // The exchange empties the action before the old one is called, so a later or nested
            // call of this listener only logs.
            std::exchange(action, nullptr)();
        }
    }
    void OnThrow(const void*, const GameEvent&) {
        log->push_back(name);
        throw std::runtime_error("listener failed");
    }
    OnGameEvent Callback() { return OnGameEvent::Bind<&Listener::OnEvent>(this); }
};

// Shared by both fixtures and kept free of testing::Test, which each of them brings in through its
// own second base. The public part is what the actions in the case table may use.
class DispatcherTest {
public:
    void Add(Listener& listener, const GameEvent& evt = kEvent) {
        dispatcher.AddListener(evt.name, listener.Callback(), "Listener");
    }
    void Remove(Listener& listener, const GameEvent& evt = kEvent) {
        dispatcher.RemoveListener(evt.name, listener.Callback(), "Listener");
    }
    // Leaves the log alone, unlike Dispatch below, so a nested call adds to the outer dispatch's
    // names.
    void DispatchInside(const GameEvent& evt) { dispatcher.Dispatch(this, evt); }
    void Clear() { dispatcher.ClearSceneListeners(); }
    Listener& A() { return a; }
    Listener& B() { return b; }
    Listener& C() { return c; }

protected:
    Names Dispatch(const GameEvent& evt = kEvent) {
        log.clear();
        dispatcher.Dispatch(this, evt);
        return log;
    }

    // Members are initialised in declaration order, so the application exists before the scene is
    // created and the dispatcher is attached to an object in it.
    platform::Application app;
    platform::Scene& scene = platform::SceneManager::CreateScene("Dispatcher");
    GameEventDispatcher& dispatcher =
        scene.CreateGameObject("dispatcher").AddComponent<GameEventDispatcher>();
    Names log;
    Listener a{"A", &log, nullptr};
    Listener b{"B", &log, nullptr};
    Listener c{"C", &log, nullptr};
};

class GameEventDispatcherTest : public DispatcherTest, public testing::Test {};

}  // namespace

TEST_F(GameEventDispatcherTest, IsTheScenesOneInstance) {
    EXPECT_EQ(GameEventDispatcher::Instance(), &dispatcher);
}

TEST_F(GameEventDispatcherTest, HoldsEachListenerOnceAndRemovesAtOnceOutsideADispatch) {
    Add(a);
    Add(b);
    // The second Add of A neither makes a second entry nor moves the first one behind B.
    Add(a);
    EXPECT_EQ(Dispatch(), (Names{"A", "B"}));

    Remove(a);
    EXPECT_EQ(Dispatch(), (Names{"B"}));
    // Removing a listener that has already left, or one from an event nobody listens to, changes
    // nothing.
    Remove(a);
    Remove(c, kOtherEvent);
    EXPECT_EQ(Dispatch(), (Names{"B"}));
    EXPECT_EQ(Dispatch(kOtherEvent), Names{});
}

TEST_F(GameEventDispatcherTest, ClearSceneListenersForgetsEveryEvent) {
    Add(a);
    Add(b, kOtherEvent);
    Clear();
    EXPECT_EQ(Dispatch(), Names{});
    EXPECT_EQ(Dispatch(kOtherEvent), Names{});
}

TEST_F(GameEventDispatcherTest, AnExceptionEndsTheDispatchAndAppliesItsRemovals) {
    // A asks for C's removal, then B throws before C's turn. C's absence from the last dispatch of
    // this test shows that the pending removal was applied although the dispatch ended early.
    a.action = [this] { Remove(c); };
    Add(a);
    dispatcher.AddListener(kEvent.name, OnGameEvent::Bind<&Listener::OnThrow>(&b));
    Add(c);
    log.clear();
    EXPECT_THROW(dispatcher.Dispatch(this, kEvent), std::runtime_error);
    EXPECT_EQ(log, (Names{"A", "B"}));

    // The dispatch is over: this removal is immediate.
    dispatcher.RemoveListener(kEvent.name, OnGameEvent::Bind<&Listener::OnThrow>(&b));
    EXPECT_EQ(Dispatch(), (Names{"A"}));
}

// ---- Changing the listeners from inside a dispatch -------------------------
// A and B listen to kEvent; A acts once during the first dispatch.

namespace {

class GameEventDispatcherReentrancy;

using testsupport::PrintTo;

struct DispatcherCase {
    const char* name;
    std::function<void(DispatcherTest&)> actionOfA;
    Names firstDispatch;
    Names secondDispatch;
};

class GameEventDispatcherReentrancy : public DispatcherTest,
                                      public testing::TestWithParam<DispatcherCase> {};

// Rows where B is removed or the listeners are cleared still list B in the first dispatch, since
// entries go away only afterwards. An added C appears in the first dispatch already.
const DispatcherCase kDispatcherCases[] = {
    // Its index is not yet passed: still called, then gone.
    {"RemovesALaterListener", [](auto& t) { t.Remove(t.B()); }, {"A", "B"}, {"A"}},
    {"RemovesItself", [](auto& t) { t.Remove(t.A()); }, {"A", "B"}, {"B"}},
    {"AddsAListener", [](auto& t) { t.Add(t.C()); }, {"A", "B", "C"}, {"A", "B", "C"}},
    {"AddsAHeldListener", [](auto& t) { t.Add(t.B()); }, {"A", "B"}, {"A", "B"}},
    {"RemovesAndAddsBackALaterListener",
     [](auto& t) {
         // Adding B back while its removal is pending cancels the removal, so B is called once in
         // both dispatches and keeps its place.
         t.Remove(t.B());
         t.Add(t.B());
     },
     {"A", "B"},
     {"A", "B"}},
    // The removal waits for the outer dispatch, not just the inner one.
    {"RemovesInsideANestedDispatch",
     [](auto& t) {
         // C acts inside the inner dispatch of the other event. If the end of that inner dispatch
         // applied the removal, B would be missing from the first result; instead it is still
         // called and gone only in the second.
         t.C().action = [&t] { t.Remove(t.B()); };
         t.Add(t.C(), kOtherEvent);
         t.DispatchInside(kOtherEvent);
     },
     {"A", "C", "B"},
     {"A"}},
    {"ClearsTheListeners", [](auto& t) { t.Clear(); }, {"A", "B"}, {}},
};

}  // namespace

TEST_P(GameEventDispatcherReentrancy, DispatchWalksTheGrowingListAndDefersRemovals) {
    const DispatcherCase& row = GetParam();
    // The action runs once, in the first dispatch, so the second shows the listeners as they are
    // after the deferred removals.
    a.action = [this, &row] { row.actionOfA(*this); };
    Add(a);
    Add(b);

    EXPECT_EQ(Dispatch(), row.firstDispatch);
    EXPECT_EQ(Dispatch(), row.secondDispatch);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameEventDispatcherReentrancy, testing::ValuesIn(kDispatcherCases),
                         [](const auto& info) { return std::string(info.param.name); });
