/*
 * Runs the component checks of Utility_AssertComponents against a real scene object and compares
 * the captured log with the expected lines. The fixture switches on the messages written before a
 * failure, makes one object named "seat", and puts the global switches back afterwards. Tests that
 * need a missing object destroy it and run one tick before checking the reference they kept.
 */
#include "services/Utility_AssertComponents.h"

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

// Empty types are enough here, since only their presence on the object and their names in the
// messages matter.
struct Seat : platform::Component {};
struct Brain : platform::Component {};

class Utility_AssertComponentsTest : public testing::Test {
protected:
    Utility_AssertComponentsTest() {
        GlobalSettings::ALLOW_DEBUG_LOGS = true;
        Utility_Assert::prelog_assert_message = true;
    }
    // Both switches are global, so leaving them on would change what later tests in the same
    // program write.
    ~Utility_AssertComponentsTest() override {
        GlobalSettings::RestoreShippingValues();
        Utility_Assert::prelog_assert_message = false;
    }

    // Members are built in this order, so the log capture and the application exist before the
    // scene and its object are made.
    platform::LogCapture capture;
    platform::Application app;
    GameObject& seat = platform::SceneManager::CreateScene("Test").CreateGameObject("seat");
};

TEST_F(Utility_AssertComponentsTest, TellsNullFromDestroyed) {
    const ObjectRef<GameObject> unset;
    const ObjectRef<GameObject> reference = seat;
    EXPECT_TRUE(Utility_AssertComponents::NotNullOrMissing(reference, "seat"));
    platform::Destroy(seat);
    app.Tick(0.1f);
    EXPECT_FALSE(Utility_AssertComponents::NotNullOrMissing(reference, "seat"));
    EXPECT_FALSE(Utility_AssertComponents::NotNullOrMissing(unset, "seat"));
    // The check made while the object was alive wrote nothing. Afterwards a destroyed object is
    // called missing and a reference that was never set is called null.
    EXPECT_EQ(
        capture.AllTexts(),
        (Lines{"Utility_Assert about to fail : Missing object where expected valid value : seat",
               "Utility_Assert about to fail : Null object where expected value : seat"}));
}

TEST_F(Utility_AssertComponentsTest, ComponentChecksNameTheTypeAndTheObject) {
    Seat& component = seat.AddComponent<Seat>();
    // The checks take an object, a component or a pointer. The first and third hold; the other two
    // fail, and even the one given a component names the object it sits on.
    Utility_AssertComponents::HasComponent<Seat>(seat, "seat view");
    Utility_AssertComponents::HasComponent<Brain>(component, "bot seat");
    Utility_AssertComponents::DoesntHaveComponent<Brain>(seat, "human seat");
    Utility_AssertComponents::DoesntHaveComponent<Seat>(&seat, "spare");
    const Lines expected =
        Utility_Assert::kDevelopmentChecks
            ? Lines{"Utility_Assert about to fail : Missing component Brain on 'seat' : bot seat",
                    "Utility_Assert about to fail : Unexpected component Seat on 'seat' : spare"}
            : Lines{};
    EXPECT_EQ(capture.AllTexts(), expected);
}

TEST_F(Utility_AssertComponentsTest, ComponentChecksOnADestroyedObjectOnlyReportItMissing) {
    const ObjectRef<GameObject> reference = seat;
    platform::Destroy(seat);
    app.Tick(0.1f);
    Utility_AssertComponents::HasComponent<Seat>(reference, "seat view");
    // A single line is expected: once the object is known to be missing, no "Missing component"
    // line may follow. Unlike the component messages, it does not depend on kDevelopmentChecks.
    EXPECT_EQ(capture.AllTexts(),
              Lines{"Utility_Assert about to fail : Missing object where expected valid value : "
                    "seat view"});
}

}  // namespace
