// The authoring markers: what each does when its object comes alive.
#include <gtest/gtest.h>

#include "support/SceneTest.h"

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "services/CommentComponent.h"
#include "services/CommentObject.h"
#include "services/DestroyOnRun.h"
#include "services/EnforceName.h"
#include "services/EnforceOneScale.h"
#include "services/EnforcePositionOnlyTransform.h"
#include "services/EnforcePositionRotationTransform.h"
#include "services/EnforceRotationOnlyTransform.h"
#include "services/EnforceZeroTransform.h"
#include "services/GlobalSettings.h"
#include "services/ShouldBeActive.h"
#include "services/ShouldBeInactive.h"
#include "services/Utility_Assert.h"

using platform::GameObject;
using Lines = std::vector<std::string>;

namespace {

// Groups the markers by when they act: some as soon as the component is added, others in the first
// frame. A test that reads the result without a tick relies on the first kind, so moving such a
// marker's work from creation to Start would fail it.
class MarkerComponentsTest : public testsupport::SceneTest {
protected:
    MarkerComponentsTest() {
        // Both switches are static, so the destructor has to undo them. The second makes a failing
        // assertion write a line, which is how the tests see a marker's complaint.
        GlobalSettings::ALLOW_DEBUG_LOGS = true;
        Utility_Assert::prelog_assert_message = true;
    }
    ~MarkerComponentsTest() override {
        GlobalSettings::RestoreShippingValues();
        Utility_Assert::prelog_assert_message = false;
    }

    // Position and scale are set before the caller adds a marker, because some markers check the
    // transform the moment they are added.
    GameObject& Placed(const char* name, platform::Vector3 position, platform::Vector3 scale) {
        GameObject& object = scene.CreateGameObject(name);
        object.transform().SetLocalPosition(position);
        object.transform().SetLocalScale(scale);
        return object;
    }

    platform::LogCapture capture;
};

// No frame runs here, so the effect must come with creation. CommentObject turns off its whole
// object, while the other two disable only themselves.
TEST_F(MarkerComponentsTest, CommentsSwitchThemselvesOrTheirObjectOff) {
    auto& note = scene.CreateGameObject("note").AddComponent<CommentComponent>();
    GameObject& comments = scene.CreateGameObject("comments");
    comments.AddComponent<CommentObject>();
    auto& named = scene.CreateGameObject("named").AddComponent<EnforceName>();
    EXPECT_FALSE(note.enabled());
    EXPECT_FALSE(comments.activeSelf());
    EXPECT_FALSE(named.enabled());
}

// Two contradictory markers share one object, and after a frame neither has changed it or been
// disabled.
TEST_F(MarkerComponentsTest, ActivityMarkersChangeNothingAtRunTime) {
    GameObject& object = scene.CreateGameObject("object");
    auto& active = object.AddComponent<ShouldBeActive>();
    auto& inactive = object.AddComponent<ShouldBeInactive>();
    app.Tick(0.1f);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(active.enabled());
    EXPECT_TRUE(inactive.enabled());
}

TEST_F(MarkerComponentsTest, DestroyOnRunRemovesItsObjectAtTheEndOfTheFrame) {
    scene.CreateGameObject("sizer").AddComponent<DestroyOnRun>();
    // Still counted right after the component is added, since destruction waits for the frame.
    EXPECT_EQ(scene.rootCount(), 1);
    app.Tick(0.1f);
    EXPECT_EQ(scene.rootCount(), 0);
}

// One line is expected for two objects, so the correct one passes silently and is then disabled.
// The moved one is reported without a tick, with its vector printed to two decimals.
TEST_F(MarkerComponentsTest, ZeroTransformIsAssertedWhenCreated) {
    auto& good = Placed("good", {0, 0, 0}, {1, 1, 1}).AddComponent<EnforceZeroTransform>();
    Placed("moved", {1, 0, 0}, {1, 1, 1}).AddComponent<EnforceZeroTransform>();
    EXPECT_EQ(capture.AllTexts(),
              Lines{"Utility_Assert about to fail : 'moved' : expected zero position, found "
                    "(1.00, 0.00, 0.00)"});
    EXPECT_FALSE(good.enabled());
}

// The position (3, 4, 0) passes without a line, and the x scale of 2 is what gets reported.
TEST_F(MarkerComponentsTest, PositionOnlyAllowsAPositionButNotAScale) {
    Placed("placed", {3, 4, 0}, {1, 1, 1}).AddComponent<EnforcePositionOnlyTransform>();
    Placed("scaled", {0, 0, 0}, {2, 1, 1}).AddComponent<EnforcePositionOnlyTransform>();
    EXPECT_EQ(capture.AllTexts(),
              Lines{"Utility_Assert about to fail : 'scaled' : expected unit scale, found "
                    "(2.00, 1.00, 1.00)"});
}

// The object is moved and scaled by 2, yet the log stays empty. Unlike the zero-transform marker,
// these three remain enabled after being added and switch off only in the first frame.
TEST_F(MarkerComponentsTest, TransformChecksSwitchOffAtStart) {
    GameObject& object = Placed("object", {1, 2, 3}, {2, 2, 2});
    const std::vector<platform::Component*> checks{
        &object.AddComponent<EnforceOneScale>(),
        &object.AddComponent<EnforceRotationOnlyTransform>(),
        &object.AddComponent<EnforcePositionRotationTransform>()};
    for (const platform::Component* check : checks)
        EXPECT_TRUE(check->enabled());
    app.Tick(0.1f);
    for (const platform::Component* check : checks)
        EXPECT_FALSE(check->enabled());
    EXPECT_TRUE(capture.Lines().empty()) << "their checks are authoring-time only";
}

}  // namespace
