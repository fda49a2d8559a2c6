#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiObject.h"
#include "support/SceneTest.h"

namespace uitest {

inline void ExpectNear(platform::Vector2 actual, platform::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

inline void ExpectNear(platform::Vector3 actual, platform::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A fixed-size box whose lower-left corner sits at `lowerLeft` of its parent's lower-left
// corner.
inline platform::GameObject& Box(platform::GameObject& parent, std::string name,
                                 platform::Vector2 lowerLeft, platform::Vector2 size) {
    platform::GameObject& object = platform::CreateUiObject(parent, std::move(name));
    platform::RectTransform& area = platform::RectTransform::Of(object);
    area.SetAnchorMin({0.0f, 0.0f});
    area.SetAnchorMax({0.0f, 0.0f});
    area.SetPivot({0.0f, 0.0f});
    area.SetSizeDelta(size);
    area.SetAnchoredPosition(lowerLeft);
    return object;
}

// A box with an image that catches the pointer.
inline platform::Image& ImageBox(platform::GameObject& parent, std::string name,
                                 platform::Vector2 lowerLeft, platform::Vector2 size) {
    return Box(parent, std::move(name), lowerLeft, size).AddComponent<platform::Image>();
}

// A scene with one canvas on a screen of the reference size, so screen pixels and canvas
// units coincide unless a test resizes the screen.
class UiTest : public testsupport::SceneTest {
protected:
    UiTest() { platform::Screen::Reset(); }
    ~UiTest() override { platform::Screen::Reset(); }

    // One frame with the pointer at `position`, pressed or not.
    void Frame(platform::Vector2 position, bool pressed) {
        platform::PointerInput& input = events.input();
        input.pressBegan = input.pressBegan || (pressed && !input.pressed);
        input.position = position;
        input.pressed = pressed;
        app.Tick(1.0f / 60.0f);
    }

    platform::GameObject& canvasObject = platform::CreateUiRoot(scene, "Canvas");
    platform::Canvas& canvas = canvasObject.AddComponent<platform::Canvas>();
    platform::EventSystem& events = platform::EventSystem::Current();
};

}  // namespace uitest
