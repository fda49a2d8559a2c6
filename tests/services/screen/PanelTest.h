#pragma once

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiObject.h"
#include "support/SceneTest.h"

namespace screentest {

// A canvas with one panel that a fitting component will drive; the panel starts with a
// layout of its own (corner pivot, offsets, scale and a turn) for the fit to replace.
class PanelTest : public testsupport::SceneTest {
protected:
    PanelTest() {
        platform::Screen::Reset();
        panelArea.SetPivot({0.0f, 1.0f});
        panelArea.SetAnchorMin({0.2f, 0.3f});
        panelArea.SetAnchorMax({0.4f, 0.5f});
        panelArea.SetSizeDelta({15.0f, 25.0f});
        panelArea.SetAnchoredPosition({7.0f, 9.0f});
        panelArea.SetLocalScale({2.0f, 2.0f, 1.0f});
        panelArea.SetLocalEulerAngles({0.0f, 0.0f, 12.0f});
    }
    ~PanelTest() override { platform::Screen::Reset(); }

    // The panel now covers exactly this share of its parent, untransformed.
    void ExpectFitted(platform::Vector2 anchorMin, platform::Vector2 anchorMax) const {
        EXPECT_NEAR(panelArea.anchorMin().x, anchorMin.x, 1e-5f);
        EXPECT_NEAR(panelArea.anchorMin().y, anchorMin.y, 1e-5f);
        EXPECT_NEAR(panelArea.anchorMax().x, anchorMax.x, 1e-5f);
        EXPECT_NEAR(panelArea.anchorMax().y, anchorMax.y, 1e-5f);
        EXPECT_EQ(panelArea.offsetMin(), platform::Vector2::Zero());
        EXPECT_EQ(panelArea.offsetMax(), platform::Vector2::Zero());
        EXPECT_EQ(panelArea.pivot(), (platform::Vector2{0.5f, 0.5f}));
        EXPECT_EQ(panelArea.localScale(), platform::Vector3::One());
        EXPECT_EQ(panelArea.localEulerAngles(), platform::Vector3::Zero());
    }

    platform::GameObject& canvasObject = platform::CreateUiRoot(scene, "Canvas");
    platform::Canvas& canvas = canvasObject.AddComponent<platform::Canvas>();
    platform::GameObject& parent = platform::CreateUiObject(canvasObject, "parent");
    platform::RectTransform& parentArea = platform::RectTransform::Of(parent);
    platform::GameObject& panel = platform::CreateUiObject(parent, "panel");
    platform::RectTransform& panelArea = platform::RectTransform::Of(panel);
};

}  // namespace screentest
