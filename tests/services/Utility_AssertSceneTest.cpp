/*
 * Runs the object, component and collection checks of Utility_Assert against a scene object, both
 * alive and destroyed, and compares the captured log with the expected lines. The fixture turns on
 * the two switches that let failure messages through and resets them when it is destroyed. A kept
 * ObjectRef is what lets a test ask about the object after its destruction.
 */
#include "services/Utility_Assert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "services/GlobalSettings.h"

using platform::GameObject;
using platform::ObjectRef;
using Lines = std::vector<std::string>;

namespace {

// The unnamed namespace keeps these types local, so other test files can define a Seat or Brain of
// their own.
struct Seat : platform::Component {};
struct Brain : platform::Component {};

class Utility_AssertSceneTest : public testing::Test {
protected:
    // This body runs after the members below are built, so the messages are switched on only once
    // the scene and its object are ready.
    Utility_AssertSceneTest() {
        GlobalSettings::ALLOW_DEBUG_LOGS = true;
        Utility_Assert::prelog_assert_message = true;
    }
    ~Utility_AssertSceneTest() override {
        GlobalSettings::RestoreShippingValues();
        Utility_Assert::prelog_assert_message = false;
    }

    // The capture comes first so that it outlives the application and the scene reference, as
    // members are destroyed in reverse order.
    platform::LogCapture capture;
    platform::Application app;
    GameObject& seat = platform::SceneManager::CreateScene("Test").CreateGameObject("seat");
};

TEST_F(Utility_AssertSceneTest, TellsNullFromDestroyed) {
    const ObjectRef<GameObject> unset;
    const ObjectRef<GameObject> reference = seat;
    EXPECT_TRUE(Utility_Assert::NotNullOrMissing(reference, "seat"));
    platform::Destroy(seat);
    // A tick passes between Destroy and the checks, and the reference is expected to count as
    // missing only after it.
    app.Tick(0.1f);
    EXPECT_FALSE(Utility_Assert::NotNullOrMissing(reference, "seat"));
    EXPECT_FALSE(Utility_Assert::NotNullOrMissing(unset, "seat"));
    EXPECT_EQ(
        capture.AllTexts(),
        (Lines{"Utility_Assert about to fail : Missing object where expected valid value : seat",
               "Utility_Assert about to fail : Null object where expected value : seat"}));
}

TEST_F(Utility_AssertSceneTest, ComponentChecksNameTheTypeAndTheObject) {
    Seat& component = seat.AddComponent<Seat>();
    Utility_Assert::HasComponent<Seat>(seat, "seat view");
    Utility_Assert::HasComponent<Brain>(component, "bot seat");
    Utility_Assert::DoesntHaveComponent<Brain>(seat, "human seat");
    Utility_Assert::DoesntHaveComponent<Seat>(&seat, "spare");
    // Two of the four checks fail, one for an absent Brain and one for an unwanted Seat. With
    // kDevelopmentChecks off, the same calls must leave the log empty.
    const Lines expected =
        Utility_Assert::kDevelopmentChecks
            ? Lines{"Utility_Assert about to fail : Missing component Brain on 'seat' : bot seat",
                    "Utility_Assert about to fail : Unexpected component Seat on 'seat' : spare"}
            : Lines{};
    EXPECT_EQ(capture.AllTexts(), expected);
}

TEST_F(Utility_AssertSceneTest, CollectionCheckReportsDestroyedObjects) {
    // The references are stored before the object is destroyed, so the first element becomes
    // missing while the second was never set.
    const std::vector<ObjectRef<GameObject>> seats = {seat, ObjectRef<GameObject>()};
    platform::Destroy(seat);
    app.Tick(0.1f);
    Utility_Assert::CollectionNoNullOrMissingValues(seats, "seats");
    // Each bad element gets its own line in the order of the collection, so the check goes on
    // after the first failure.
    EXPECT_EQ(capture.AllTexts(),
              (Lines{"Utility_Assert about to fail : Missing object where expected valid value : "
                     "In collection : seats",
                     "Utility_Assert about to fail : Null object where expected value : In "
                     "collection : seats"}));
}

TEST_F(Utility_AssertSceneTest, ComponentChecksOnADestroyedObjectOnlyReportItMissing) {
    const ObjectRef<GameObject> reference = seat;
    platform::Destroy(seat);
    app.Tick(0.1f);
    Utility_Assert::HasComponent<Seat>(reference, "seat view");
    EXPECT_EQ(capture.AllTexts(),
              Lines{"Utility_Assert about to fail : Missing object where expected valid value : "
                    "seat view"});
}

}  // namespace
