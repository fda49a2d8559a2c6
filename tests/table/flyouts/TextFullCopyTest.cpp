/*
 * Checks that a text carrying TextFullCopy takes on another text's string and position as frames
 * pass. Both texts sit under one canvas; the test links them through textToCopy, ticks the app,
 * and then compares the copy with the original.
 */
#include "table/flyouts/TextFullCopy.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObject.h"
#include "support/SceneTest.h"

namespace {

class TextFullCopyTest : public testsupport::SceneTest {
protected:
    platform::GameObject& canvas = platform::CreateUiRoot(scene, "Canvas");
    platform::Text& original =
        platform::CreateUiObject(canvas, "Score").AddComponent<platform::Text>();
    platform::GameObject& copyObject = platform::CreateUiObject(canvas, "Shadow");
    platform::Text& copy = copyObject.AddComponent<platform::Text>();
};

TEST_F(TextFullCopyTest, FollowsTheOriginalsTextAndWhereItEndsEachFrame) {
    copyObject.AddComponent<TextFullCopy>().textToCopy = &original;
    original.SetText("+300");
    // The move lasts as long as the single tick, so the copy must match the tween's end point, not
    // a place on the way.
    platform::TransformTweens::Move(original.transform(), {400.0f, 900.0f, 0.0f}, 0.1f);
    app.Tick(0.1f);
    EXPECT_EQ(copy.text(), "+300");
    EXPECT_EQ(copyObject.transform().position(), (platform::Vector3{400.0f, 900.0f, 0.0f}));

    original.SetText("+310");
    app.Tick(0.1f);
    EXPECT_EQ(copy.text(), "+310");
}

}  // namespace
