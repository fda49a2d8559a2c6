/*
 * Checks how a single instance of a service is claimed, kept and released. The first to claim is
 * registered and, if it is a Manager and a root object exists, moves under that root, which
 * carries it across scene changes. A later claimant is refused with a warning and either destroys
 * its object or stays alive unregistered, depending on the options passed. Releasing the
 * registered one frees the place for a successor.
 */
#include "services/Manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "services/GlobalSettings.h"
#include "services/ManagerInstance.h"
#include "services/ManagerRootObject.h"

using platform::GameObject;
using platform::LogCapture;
using platform::LogLevel;
using platform::SceneManager;
using Lines = std::vector<std::string>;

namespace {

// A manager following the usual rule: a newcomer destroys its own object.
class DeckKeeper : public Manager {
protected:
    // Claiming in Awake makes the manager available as soon as the component is added, without
    // waiting for a frame.
    void Awake() override {
        ManagerInstance<DeckKeeper>::Claim(
            *this, {"DeckKeeper recreation attempt - Destroying new instance"});
    }
    // A refused newcomer gets here too when it is destroyed, and its release must leave the
    // registered keeper in place.
    void OnDestroy() override { ManagerInstance<DeckKeeper>::Release(*this); }
};

// A variant whose newcomer stays alive, unregistered.
class Handler : public platform::Component {
protected:
    // Claims in Start, so nothing is registered before the first frame. The false keeps a refused
    // newcomer from being destroyed.
    void Start() override {
        ManagerInstance<Handler>::Claim(*this, {"Handler recreation attempt", false});
    }
    void OnDestroy() override { ManagerInstance<Handler>::Release(*this); }
};

class ManagerTest : public testing::Test {
protected:
    // The settings are static. Debug logs must be allowed for the "instance awake" line to appear,
    // and the destructor restores the values for other tests.
    ManagerTest() { GlobalSettings::ALLOW_DEBUG_LOGS = true; }
    ~ManagerTest() override { GlobalSettings::RestoreShippingValues(); }

    // The root gets a scene of its own, so that a manager moved under it no longer depends on the
    // "Menu" scene.
    GameObject& MakeRoot() {
        GameObject& root = SceneManager::CreateScene("Boot").CreateGameObject("Managers");
        root.AddComponent<ManagerRootObject>();
        return root;
    }

    LogCapture capture;
    // Members are built in order, so the application exists before the scene below is created. A
    // fresh one per test also means that no root is left from the test before.
    platform::Application app;
    platform::Scene& scene = SceneManager::CreateScene("Menu");
};

TEST_F(ManagerTest, FirstClaimMovesUnderTheRootAndSurvivesSceneChanges) {
    GameObject& root = MakeRoot();
    auto& keeper = scene.CreateGameObject("keeper").AddComponent<DeckKeeper>();
    EXPECT_EQ(ManagerInstance<DeckKeeper>::Get(), &keeper);
    EXPECT_EQ(keeper.transform().parent(), &root.transform());
    EXPECT_EQ(capture.AllTexts(), Lines{"VANTOR :: Managers :: DeckKeeper instance awake"});

    SceneManager::Register("Match", [](platform::Scene&) {});
    // Loading "Match" removes "Menu", so the fixture's scene reference must not be used after
    // this.
    SceneManager::LoadScene("Match");
    app.Tick(0.1f);
    EXPECT_EQ(SceneManager::GetSceneByName("Menu"), nullptr);
    EXPECT_EQ(ManagerInstance<DeckKeeper>::Get(), &keeper);
    EXPECT_EQ(Manager::RootObject(), &root);
}

TEST_F(ManagerTest, NewcomerWarnsAndDestroysItsObject) {
    MakeRoot();
    auto& keeper = scene.CreateGameObject("keeper").AddComponent<DeckKeeper>();
    scene.CreateGameObject("late").AddComponent<DeckKeeper>();
    // Destruction is carried out in the frame, so the newcomer leaves the scene only after this
    // tick.
    app.Tick(0.1f);
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              (Lines{"DeckKeeper recreation attempt - Destroying new instance",
                     "destroying extra instance of DeckKeeper"}));
    EXPECT_EQ(scene.rootCount(), 0) << "the keeper lives under the root, the newcomer is gone";
    EXPECT_EQ(ManagerInstance<DeckKeeper>::Get(), &keeper);

    capture.Clear();
    // The keeper's release empties the slot, so the next claim succeeds without a warning. The old
    // reference is no longer valid after the frame.
    platform::Destroy(keeper);
    app.Tick(0.1f);
    EXPECT_EQ(ManagerInstance<DeckKeeper>::Get(), nullptr);
    EXPECT_TRUE(capture.Texts(LogLevel::Warning).empty());
    auto& next = scene.CreateGameObject("next").AddComponent<DeckKeeper>();
    EXPECT_EQ(ManagerInstance<DeckKeeper>::Get(), &next);
}

TEST_F(ManagerTest, KeepingVariantLeavesTheNewcomerAliveAndUnregistered) {
    auto& first = scene.CreateGameObject("first").AddComponent<Handler>();
    scene.CreateGameObject("second").AddComponent<Handler>();
    // Both claims happen in this frame. The one created first wins, and the missing "destroying"
    // warning shows that the other was left alone.
    app.Tick(0.1f);
    EXPECT_EQ(capture.Texts(LogLevel::Warning), Lines{"Handler recreation attempt"});
    EXPECT_EQ(scene.rootCount(), 2);
    EXPECT_EQ(ManagerInstance<Handler>::Get(), &first);
    EXPECT_EQ(first.transform().parent(), nullptr) << "not a Manager: stays where it is";
}

// The root is optional: without one the claim still goes through, but the manager stays in its
// scene and so shares that scene's lifetime.
TEST_F(ManagerTest, WithoutARootTheManagerStaysInItsScene) {
    ASSERT_EQ(Manager::RootObject(), nullptr) << "the last root went with its application";
    auto& keeper = scene.CreateGameObject("keeper").AddComponent<DeckKeeper>();
    EXPECT_EQ(keeper.transform().parent(), nullptr);
    EXPECT_EQ(&keeper.gameObject().scene(), &scene);
}

}  // namespace
