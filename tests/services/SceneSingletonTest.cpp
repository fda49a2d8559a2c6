/*
 * Follows scene singletons through waking, duplicates, early lookup, disposal and being inactive.
 * Counting the Initialize and Destroy calls shows that an instance is set up and torn down once,
 * however it was found. Destroyed objects go at the next tick, so the tests tick before they look
 * at the result. Captured log lines show which situations are reported and which stay silent.
 */
#include "services/SceneSingleton.h"

#include <gtest/gtest.h>

#include "support/SceneTest.h"

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

using platform::LogCapture;
using platform::LogLevel;
using Lines = std::vector<std::string>;

namespace {

// Each test uses its own singleton types: their static state lives for the process.
template <class Self>
struct Counted : SceneSingleton<Self> {
    // Kept per instance, so a test can tell which of two objects was set up.
    int initializations = 0;
    // Static because the instance is already gone when the count is read; each singleton type has
    // its own.
    static inline int destroys = 0;

protected:
    void Initialize() override { ++initializations; }
    void Destroy() override { ++destroys; }
};

struct Dispatcher : Counted<Dispatcher> {};
struct Lonely : Counted<Lonely> {};
struct Wiring : Counted<Wiring> {};
struct Disposable : Counted<Disposable> {};
struct Watcher : Counted<Watcher> {};

class SceneSingletonTest : public testsupport::SceneTest {
protected:
    LogCapture capture;
};

TEST_F(SceneSingletonTest, SecondInstanceIsReportedAndTakesOverOnlyWhenTheFirstIsGone) {
    auto& first = scene.CreateGameObject("first").AddComponent<Dispatcher>();
    auto& second = scene.CreateGameObject("second").AddComponent<Dispatcher>();
    // The duplicate is reported when it is added, without a lookup, and it stays uninitialised
    // while the first one lives.
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              Lines{"Two instances of the same singleton 'second (Dispatcher)'"});
    EXPECT_EQ(Dispatcher::Instance(), &first);
    EXPECT_EQ(first.initializations, 1);
    EXPECT_EQ(second.initializations, 0);

    platform::Destroy(first.gameObject());
    app.Tick(0.1f);
    EXPECT_EQ(Dispatcher::destroys, 1);
    // With the first gone, nothing is registered, so IsReady is false; IsAvailable is true because
    // the second still waits in the scene. The lookup below then registers and initialises it.
    EXPECT_TRUE(Dispatcher::Destroyed());
    EXPECT_FALSE(Dispatcher::IsReady());
    EXPECT_TRUE(Dispatcher::IsAvailable());

    EXPECT_EQ(Dispatcher::Instance(), &second) << "found in the scene";
    EXPECT_EQ(second.initializations, 1);
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
}

// Before any instance has existed, each lookup logs an error, hence two lines for two calls. Once
// one has come and gone, the same lookup returns null silently.
TEST_F(SceneSingletonTest, MissingInstanceIsReportedUntilOneHasEverExisted) {
    EXPECT_EQ(Lonely::Instance(), nullptr);
    EXPECT_EQ(Lonely::Instance(), nullptr);
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              (Lines{"Missing Singleton 'Lonely'", "Missing Singleton 'Lonely'"}));
    EXPECT_FALSE(Lonely::IsAvailable());

    platform::Destroy(scene.CreateGameObject("lonely").AddComponent<Lonely>().gameObject());
    app.Tick(0.1f);
    capture.Clear();
    EXPECT_EQ(Lonely::Instance(), nullptr);
    EXPECT_TRUE(capture.Lines().empty());
}

// Looks its singleton up while the scene is still waking.
struct Client : platform::Component {
    Wiring* seen = nullptr;

protected:
    void Awake() override { seen = Wiring::Instance(); }
};

TEST_F(SceneSingletonTest, LookupBeforeTheInstanceWakesRegistersAndInitialisesItOnce) {
    platform::SceneManager::Register("Table", [](platform::Scene& table) {
        // The client is created first so that its Awake asks for Wiring before Wiring has woken.
        // That lookup must initialise it, and its own waking must not do so again.
        table.CreateGameObject("client").AddComponent<Client>();
        table.CreateGameObject("wiring").AddComponent<Wiring>();
    });
    platform::SceneManager::LoadScene("Table", platform::LoadSceneMode::Additive);
    app.Tick(0.1f);
    Wiring* wiring = platform::FindObjectOfType<Wiring>();
    EXPECT_EQ(platform::FindObjectOfType<Client>()->seen, wiring);
    EXPECT_EQ(wiring->initializations, 1);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SceneSingletonTest, DisposeTearsDownNowAndTheNextInstanceStartsAfresh) {
    auto& first = scene.CreateGameObject("first").AddComponent<Disposable>();
    // Destroy has run when this returns, but the object leaves the scene only at the next tick.
    // Until then it must not be offered as available.
    Disposable::Dispose();
    EXPECT_EQ(Disposable::destroys, 1);
    EXPECT_FALSE(Disposable::IsReady());
    EXPECT_FALSE(Disposable::IsAvailable()) << "on its way out";
    app.Tick(0.1f);
    EXPECT_EQ(scene.rootCount(), 0);
    EXPECT_EQ(Disposable::destroys, 1) << "not torn down twice";

    auto& next = scene.CreateGameObject("next").AddComponent<Disposable>();
    EXPECT_EQ(Disposable::Instance(), &next);
    EXPECT_EQ(next.initializations, 1);
    EXPECT_TRUE(capture.Lines().empty());
    (void)first;
}

// An inactive object's component has not woken, and the scene search passes it over as well.
// Activating the object registers it at once, with no tick.
TEST_F(SceneSingletonTest, InactiveInstanceIsNotFound) {
    platform::GameObject& hidden = scene.CreateGameObject("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Watcher>();
    EXPECT_FALSE(Watcher::IsAvailable());
    EXPECT_EQ(Watcher::Instance(), nullptr);
    hidden.SetActive(true);
    EXPECT_TRUE(Watcher::IsReady());
}

}  // namespace
