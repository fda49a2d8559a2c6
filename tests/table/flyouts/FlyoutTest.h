#pragma once

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiObject.h"
#include "support/SceneTest.h"
#include "table/flyouts/TextFlyoutContainer.h"
#include "table/flyouts/TextFlyoutManager.h"
#include "table/flyouts/TextFlyoutTemplates.h"

// A canvas in a running scene; flyout counting starts from 0 in every test.
class FlyoutTest : public testsupport::SceneTest {
protected:
    static constexpr float kFrame = 0.1f;

    FlyoutTest() { TextFlyoutContainer::flyoutcount = 0; }

    TextFlyoutManager& AddManager(const char* name = "Managers") {
        return scene.CreateGameObject(name).AddComponent<TextFlyoutManager>();
    }

    // Whole frames of kFrame, rounded to the nearest.
    void Step(float seconds) {
        for (int frame = std::lround(seconds / kFrame); frame > 0; --frame)
            app.Tick(kFrame);
    }

    // The container's children but its template holder: the copies on show.
    static std::vector<platform::GameObject*> Flyouts(const TextFlyoutContainer& container) {
        std::vector<platform::GameObject*> flyouts;
        const platform::Transform& parent = container.transform();
        for (int i = 0; i < parent.childCount(); ++i) {
            platform::GameObject& child = parent.GetChild(i).gameObject();
            if (&child != container.supportedFlyoutTemplateHolder.Get())
                flyouts.push_back(&child);
        }
        return flyouts;
    }

    platform::GameObject& canvas = [this]() -> platform::GameObject& {
        platform::GameObject& object = platform::CreateUiRoot(scene, "Canvas");
        object.AddComponent<platform::Canvas>();
        return object;
    }();
};
