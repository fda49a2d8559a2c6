/*
 * Checks when requested scenes are built, in which order, and what outlives a load. Tests request
 * a load, tick the application, and then look at the operation, the list of loaded scenes and the
 * journal. Most scenes are registered with a builder that adds a Recorder, so the journal shows
 * the order of lifecycle calls across scenes.
 */
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "platform/core/Application.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using platform::Application;
using platform::GameObject;
using platform::LoadSceneMode;
using platform::SceneManager;
using testsupport::Recorder;
using Journal = std::vector<std::string>;

namespace {

// A type used by this test alone, so a search by type counts nothing but the objects made here.
struct Marker : platform::Component {};

class SceneManagerTest : public testing::Test {
protected:
    // Registers a scene with one object of that name carrying a recorder.
    void RegisterRecorded(const std::string& name) {
        // The builder runs later, during a tick, so it holds its own copy of the name. It reaches
        // the journal through the fixture, which must still exist at that time.
        SceneManager::Register(name, [this, name](platform::Scene& scene) {
            scene.CreateGameObject(name).AddComponent<Recorder>(journal, name);
        });
    }

    // A scene can be in the list before its load is complete; the suffix makes that state visible
    // in comparisons.
    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (const platform::Scene* scene : SceneManager::GetLoadedScenes())
            names.push_back(scene->name() + (scene->isLoaded() ? "" : " (loading)"));
        return names;
    }

    Journal journal;  // outlives the application, whose teardown still writes
    Application app;
};

TEST_F(SceneManagerTest, HeldLoadStopsAtNinetyPercentUntilActivationIsAllowed) {
    RegisterRecorded("Menu");
    const auto operation = SceneManager::LoadSceneAsync("Menu");
    operation->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(operation->progress(), 0.0f);
    // Several frames are run to show that the load stays at 0.9 for as long as it is held, and
    // does not slip through on a later frame.
    for (int frame = 0; frame < 3; ++frame) {
        app.Tick(0.1f);
        EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
        EXPECT_FALSE(operation->isDone());
    }
    // While held, the scene is already listed, but none of its components has been woken.
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Menu (loading)"});
    EXPECT_TRUE(journal.empty());

    operation->SetAllowSceneActivation(true);
    app.Tick(0.1f);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_TRUE(SceneManager::GetSceneByName("Menu")->isLoaded());
    EXPECT_EQ(journal, (Journal{"Menu.Awake", "Menu.OnEnable", "Menu.Start", "Menu.Update",
                                "Menu.LateUpdate"}))
        << "a scene built at the start of a frame starts and updates in it";
}

TEST_F(SceneManagerTest, HeldLoadHoldsTheLoadsRequestedAfterIt) {
    RegisterRecorded("Location");
    RegisterRecorded("Deck");
    const auto first = SceneManager::LoadSceneAsync("Location");
    first->SetAllowSceneActivation(false);
    const auto second = SceneManager::LoadSceneAsync("Deck", LoadSceneMode::Additive);
    // The second load is free to activate but still waits, because loads complete in the order
    // they were requested. Once the first is released, a single tick finishes both.
    app.Tick(0.1f);
    app.Tick(0.1f);
    EXPECT_FALSE(second->isDone());
    first->SetAllowSceneActivation(true);
    app.Tick(0.1f);
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Location", "Deck"}));
}

TEST_F(SceneManagerTest, SingleLoadReplacesOpenScenesButKeepsPersistentObjects) {
    RegisterRecorded("Menu");
    RegisterRecorded("Match");
    RegisterRecorded("Pause");
    // The Recorder on this object would write OnDisable and OnDestroy if the load took it along.
    // The reference is used again after the load, which works only because the object survives.
    GameObject& managers = SceneManager::CreateScene("Boot").CreateGameObject("Managers");
    managers.AddComponent<Recorder>(journal, "Managers");
    SceneManager::DontDestroyOnLoad(managers);
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    app.Tick(0.1f);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Boot", "Menu"}));

    journal.clear();
    // Both requests fall in the same frame. The first replaces Boot and Menu, and the second must
    // join Match and not the scenes on their way out.
    SceneManager::LoadScene("Match");
    SceneManager::LoadScene("Pause", LoadSceneMode::Additive);
    app.Tick(0.1f);
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Match", "Pause"}));
    const Journal expectedStart{"Menu.OnDisable", "Menu.OnDestroy", "Match.Awake",
                                "Match.OnEnable", "Pause.Awake",    "Pause.OnEnable"};
    // Guards the iterator range below, which would run past the end of a shorter journal. Only the
    // first six entries are compared, so the Start and Update calls that come after them are left
    // open here.
    ASSERT_GE(journal.size(), expectedStart.size());
    EXPECT_EQ(Journal(journal.begin(), journal.begin() + 6), expectedStart)
        << "the old scene is gone before the new one wakes";
    // The persistent object has moved to a scene of its own, which does not appear among the
    // loaded scenes compared above.
    EXPECT_EQ(managers.scene().name(), "DontDestroyOnLoad");
    EXPECT_NE(platform::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(managers.GetComponent<Recorder>()->gameObject().name(), "Managers");
}

TEST_F(SceneManagerTest, AdditiveScenesAreAllSearched) {
    SceneManager::Register("Table", [](platform::Scene& scene) {
        scene.CreateGameObject("seat").AddComponent<Marker>();
    });
    // Loading the same registered name twice builds two separate scenes, each with its own seat,
    // so the search has to find two markers.
    SceneManager::LoadScene("Table", LoadSceneMode::Additive);
    SceneManager::LoadScene("Table", LoadSceneMode::Additive);
    app.Tick(0.1f);
    EXPECT_EQ(platform::FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(&platform::FindObjectOfType<Marker>()->gameObject().scene(),
              SceneManager::GetSceneByName("Table"))
        << "the first scene of that name";
}

TEST_F(SceneManagerTest, UnregisteredSceneLogsAnErrorAndIsDoneAtOnce) {
    RegisterRecorded("Somewhere");
    EXPECT_TRUE(SceneManager::IsRegistered("Somewhere"));
    EXPECT_FALSE(SceneManager::IsRegistered("Nowhere"));
    platform::LogCapture capture;
    // No tick is run before the check. The operation is done at once, so code waiting on it would
    // not wait forever for a scene that cannot come.
    const auto operation = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(SceneManager::GetLoadedScenes().empty());
    EXPECT_EQ(
        capture.Texts(platform::LogLevel::Error),
        std::vector<std::string>{
            "Scene 'Nowhere' couldn't be loaded because no scene of that name is registered"});
}

TEST_F(SceneManagerTest, DontDestroyOnLoadRefusesAChild) {
    GameObject& root = SceneManager::CreateScene("Boot").CreateGameObject("root");
    GameObject& child = root.CreateChild("child");
    platform::LogCapture capture;
    SceneManager::DontDestroyOnLoad(child);
    // The refusal leaves the child where it was, in the scene it shares with its parent.
    EXPECT_EQ(child.scene().name(), "Boot");
    EXPECT_EQ(capture.Texts(platform::LogLevel::Warning),
              std::vector<std::string>{
                  "DontDestroyOnLoad only works for root objects; 'child' has a parent"});
}

}  // namespace
