/*
 * Checks the settings rows built by CardFaceToggle::Add, from the stored option to the toggle on
 * screen and back. Showing the panel makes the toggles read CardFaceSettings, and a simulated tap
 * goes through the event system to flip a toggle and store its option. Preferences and screen size
 * are shared between tests, so the fixture sets them up and clears them again. The rows are built
 * while the panel is hidden, which lets a test store options before the toggles first read them.
 */
#include "services/settings/CardFaceToggle.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Transform.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiObject.h"
#include "services/settings/CardFaceSettings.h"
#include "support/SceneTest.h"

namespace {

using Option = CardFaceToggle::Option;

constexpr float kFrame = 1.0f / 60.0f;

// A settings panel over a half-size screen (one pixel is two canvas units), hidden until
// a test shows it, with both toggles in rows across it; no option stored.
class CardFaceToggleTest : public testsupport::SceneTest {
protected:
    CardFaceToggleTest() {
        platform::PlayerPrefs::DeleteAll();
        platform::Screen::SetSize(540, 960);
        canvasObject.AddComponent<platform::Canvas>();
        platform::RectTransform& area = platform::RectTransform::Of(panel);
        area.SetAnchorMin({0.0f, 0.0f});
        area.SetAnchorMax({1.0f, 1.0f});
        // Hidden before the rows are added, so that the toggles do not read the options until a
        // test shows the panel.
        panel.SetActive(false);
        // The rows are 120 high and their centres 200 apart, so they do not overlap and a tap can
        // reach only one of them.
        fourColour = &Row(Option::FourColourDeck, 1200.0f);
        largeIndex = &Row(Option::LargeIndex, 1000.0f);
    }
    ~CardFaceToggleTest() override {
        platform::Screen::Reset();
        platform::PlayerPrefs::DeleteAll();
        platform::PlayerPrefs::Save();
    }

    // A row 800 × 120 centred at canvas height `y`.
    platform::Toggle& Row(Option option, float y) {
        platform::Toggle& toggle = CardFaceToggle::Add(panel, option);
        platform::RectTransform& area = platform::RectTransform::Of(toggle.gameObject());
        area.SetAnchorMin({0.5f, 0.0f});
        area.SetAnchorMax({0.5f, 0.0f});
        area.SetSizeDelta({800.0f, 120.0f});
        area.SetAnchoredPosition({0.0f, y});
        return toggle;
    }

    // A press and release at a canvas point.
    void Tap(platform::Vector3 world) {
        // Pointer input is in pixels: at two canvas units to a pixel, (300, 1200) becomes (150,
        // 600).
        const platform::Vector3 screen =
            platform::CameraView::ForScreen().WorldToScreenPoint(world);
        platform::PointerInput& input = platform::EventSystem::Current().input();
        // Press and release each need a tick of their own for the event system to see both.
        // pressBegan is true only in the first of the two frames.
        for (const bool pressed : {true, false}) {
            input.pressBegan = pressed;
            input.position = {screen.x, screen.y};
            input.pressed = pressed;
            app.Tick(kFrame);
        }
    }

    // The fill stays in place whether the option is on or off; only its Image is enabled or
    // disabled. The lookup depends on the child names "Box" and "Fill".
    static bool FillShows(const platform::Toggle& toggle) {
        return toggle.transform()
            .Find("Box")
            ->Find("Fill")
            ->gameObject()
            .GetComponent<platform::Image>()
            ->enabled();
    }

    platform::GameObject& canvasObject = platform::CreateUiRoot(scene, "Canvas");
    platform::GameObject& panel = platform::CreateUiObject(canvasObject, "Settings");
    // Set in the constructor body, once the panel has its layout; the toggles belong to their
    // scene objects.
    platform::Toggle* fourColour = nullptr;
    platform::Toggle* largeIndex = nullptr;
};

TEST_F(CardFaceToggleTest, EachRowIsNamedAfterItsOption) {
    EXPECT_EQ(fourColour->gameObject().name(), "Four Colour Deck Toggle");
    EXPECT_EQ(largeIndex->gameObject().name(), "Large Index Toggle");
    const auto label = [](const platform::Toggle& toggle) {
        return toggle.transform()
            .Find("Label")
            ->gameObject()
            .GetComponent<platform::Text>()
            ->text();
    };
    EXPECT_EQ(label(*fourColour), "FOUR-COLOUR DECK");
    EXPECT_EQ(label(*largeIndex), "LARGE CARD INDEX");
}

// Showing reads the options and writes nothing; each time it is shown it reads again.
TEST_F(CardFaceToggleTest, ShownTheTogglesShowTheStoredOptions) {
    // Stored before the listener is added, so this change is not counted.
    CardFaceSettings::SetLargeIndex(true);
    int changes = 0;
    const int listener = CardFaceSettings::AddListener([&changes] { ++changes; });
    panel.SetActive(true);
    EXPECT_FALSE(fourColour->isOn());
    EXPECT_TRUE(largeIndex->isOn());
    EXPECT_FALSE(FillShows(*fourColour));
    EXPECT_TRUE(FillShows(*largeIndex));
    // Setting a toggle from its stored option must not count as a user's change, or showing the
    // panel would write the option back and notify listeners.
    EXPECT_EQ(changes, 0);

    panel.SetActive(false);
    // Changed while the panel is hidden, so the toggle can only learn of it by reading again when
    // shown.
    CardFaceSettings::SetFourColourDeck(true);
    panel.SetActive(true);
    EXPECT_TRUE(fourColour->isOn());
    // The listener refers to the local counter, so it has to go before the test returns.
    CardFaceSettings::RemoveListener(listener);
}

// Anywhere on the row, the name included; the other option stays as it was.
TEST_F(CardFaceToggleTest, ATapOnARowFlipsItsOptionAndStoresIt) {
    panel.SetActive(true);
    // The rows run from x = 140 to 940 on a canvas 1080 wide, so 300 and the later 920 fall
    // towards opposite ends.
    Tap({300.0f, 1200.0f, 0.0f});
    EXPECT_TRUE(fourColour->isOn());
    EXPECT_TRUE(FillShows(*fourColour));
    // Rereads the stored preferences, so the check passes only if the tap has saved its option.
    platform::PlayerPrefs::Reload();
    EXPECT_EQ(CardFaceSettings::Current(), CardFaceOptions{.fourColourDeck = true});

    Tap({920.0f, 1000.0f, 0.0f});
    Tap({300.0f, 1200.0f, 0.0f});
    // The second tap on the first row turned that option off again, leaving only the large index
    // on.
    EXPECT_EQ(CardFaceSettings::Current(), CardFaceOptions{.largeIndex = true});
}

}  // namespace
