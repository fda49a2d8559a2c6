/*
 * Checks that ScreenSafeArea anchors a panel to the part of the canvas height that lies within the
 * screen's safe area, while keeping the full width. Screen size and safe area are shared static
 * state, set by the tests and reset by PanelTest before and after each one. The parameterised
 * cases cover the arithmetic of a first fit. The remaining tests cover when the fitter acts again:
 * on a changed area or screen size, and on being enabled.
 */
#include "services/screen/ScreenSafeArea.h"

#include <gtest/gtest.h>

#include <string>

#include "PanelTest.h"
#include "support/NamedCase.h"

using platform::Rect;
using platform::Screen;
using platform::Vector2;

namespace {

struct SafeAreaCase {
    std::string name;
    int screenWidth;
    int screenHeight;
    Rect safeArea;
    Vector2 expectedAnchorMin;
    Vector2 expectedAnchorMax;
    // In screen pixels as given, not cut down to the canvas; an empty safe area is recorded as the
    // whole screen.
    Rect expectedLastSafeArea;
};
using testsupport::PrintTo;

// The panel fills its parent, which stands for the whole canvas.
class ScreenSafeAreaFit : public screentest::PanelTest,
                          public testing::WithParamInterface<SafeAreaCase> {};

TEST_P(ScreenSafeAreaFit, SpansTheFullWidthAndTheSafeAreasShareOfTheHeight) {
    const SafeAreaCase& row = GetParam();
    Screen::SetSize(row.screenWidth, row.screenHeight);
    Screen::SetSafeArea(row.safeArea);
    const ScreenSafeArea& fitter = panel.AddComponent<ScreenSafeArea>();
    app.Tick(0.02f);
    ExpectFitted(row.expectedAnchorMin, row.expectedAnchorMax);
    EXPECT_EQ(fitter.lastSafeArea(), row.expectedLastSafeArea);
}

// Anchors are shares of the canvas, not of the screen. At 1080 × 2400 the canvas is 1920 px high
// and starts at 240, so a safe area from 300 to 2200 begins (300 - 240) / 1920 = 60 / 1920 up. Its
// top lies beyond the canvas end at 2160 and is clamped to 1. Side insets are ignored.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenSafeAreaFit,
    testing::Values(SafeAreaCase{"NoCutOutsFillsTheScreen",
                                 1080,
                                 2340,
                                 {},
                                 {0.0f, 0.0f},
                                 {1.0f, 1.0f},
                                 {0.0f, 0.0f, 1080.0f, 2340.0f}},
                    SafeAreaCase{"CutOutsOverTheCanvas",
                                 1080,
                                 1920,
                                 {0.0f, 100.0f, 1080.0f, 1700.0f},
                                 {0.0f, 100.0f / 1920.0f},
                                 {1.0f, 1800.0f / 1920.0f},
                                 {0.0f, 100.0f, 1080.0f, 1700.0f}},
                    // The canvas is 2080 px high there, between bars of 226 px.
                    SafeAreaCase{"CutOutsInsideTheLetterboxBarsCostNothing",
                                 1170,
                                 2532,
                                 {0.0f, 102.0f, 1170.0f, 2271.0f},
                                 {0.0f, 0.0f},
                                 {1.0f, 1.0f},
                                 {0.0f, 102.0f, 1170.0f, 2271.0f}},
                    SafeAreaCase{"CutOutReachingIntoTheCanvas",
                                 1080,
                                 2400,
                                 {0.0f, 300.0f, 1080.0f, 1900.0f},
                                 {0.0f, 60.0f / 1920.0f},
                                 {1.0f, 1.0f},
                                 {0.0f, 300.0f, 1080.0f, 1900.0f}},
                    SafeAreaCase{"SideInsetsKeepTheFullWidth",
                                 2532,
                                 1170,
                                 {141.0f, 63.0f, 2250.0f, 1107.0f},
                                 {0.0f, 63.0f / 1170.0f},
                                 {1.0f, 1.0f},
                                 {141.0f, 63.0f, 2250.0f, 1107.0f}}),
    [](const testing::TestParamInfo<SafeAreaCase>& info) { return info.param.name; });

class ScreenSafeAreaTest : public screentest::PanelTest {
protected:
    // Runs after PanelTest's constructor has reset the screen. The area spans 96 to 1824 of 1920
    // px, giving anchors of 0.05 and 0.95.
    ScreenSafeAreaTest() {
        Screen::SetSize(1080, 1920);
        Screen::SetSafeArea({0.0f, 96.0f, 1080.0f, 1728.0f});
    }

    // Puts the panel where no fit would, so a test can tell whether the fitter has acted since.
    void MovePanelAway() { panelArea.SetAnchorMin({0.3f, 0.3f}); }
};

TEST_F(ScreenSafeAreaTest, LeavesThePanelAloneWhileTheAreaStaysTheSame) {
    panel.AddComponent<ScreenSafeArea>();
    app.Tick(0.02f);
    MovePanelAway();
    app.Tick(0.02f);
    EXPECT_EQ(panelArea.anchorMin(), (Vector2{0.3f, 0.3f}));
}

TEST_F(ScreenSafeAreaTest, RefitsWhenTheAreaOrTheScreenChanges) {
    panel.AddComponent<ScreenSafeArea>();
    app.Tick(0.02f);

    Screen::SetSafeArea({0.0f, 192.0f, 1080.0f, 1536.0f});
    app.Tick(0.02f);
    // 192 / 1920 = 0.1 and (192 + 1536) / 1920 = 0.9.
    ExpectFitted({0.0f, 0.1f}, {1.0f, 0.9f});

    // The same area on a window twice as tall, where the canvas sits from 960 px up.
    Screen::SetSize(1080, 3840);
    app.Tick(0.02f);
    // The area ends at 1728 px, so the top is (1728 - 960) / 1920 = 0.4, and the bottom, below the
    // canvas, is clamped to 0. The fitter therefore has to watch the screen size as well as the
    // area.
    ExpectFitted({0.0f, 0.0f}, {1.0f, 0.4f});
}

TEST_F(ScreenSafeAreaTest, RefitsWhenEnabledAgain) {
    ScreenSafeArea& fitter = panel.AddComponent<ScreenSafeArea>();
    app.Tick(0.02f);
    fitter.SetEnabled(false);
    MovePanelAway();
    // Enabling fits at once: no tick follows, and the area is the same as before, so the usual
    // check for a change would not have moved the panel back.
    fitter.SetEnabled(true);
    ExpectFitted({0.0f, 0.05f}, {1.0f, 0.95f});
}

}  // namespace
