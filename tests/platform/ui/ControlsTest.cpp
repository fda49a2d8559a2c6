/*
 * Drives sliders, toggles and buttons through simulated pointer frames and direct setters, and
 * checks their values, their visuals and the calls their listeners receive. Controls are built
 * under the fixture's canvas, a listener records what it hears into a local list or counter, and
 * the test compares that record at the end. Listeners are attached after the set-up calls, so the
 * record holds just what the tested steps caused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/core/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "support/NamedCase.h"

using platform::Button;
using platform::GameObject;
using platform::RectTransform;
using platform::Slider;
using platform::Toggle;
using platform::Vector2;
using uitest::Box;
using uitest::ImageBox;

namespace {

class ControlsTest : public uitest::UiTest {
protected:
    // A click takes two frames: pressed in the first and released in the second, at the same
    // point.
    void Tap(Vector2 position) {
        Frame(position, true);
        Frame(position, false);
    }
};

struct SliderCase {
    std::string name;
    float minValue;
    float maxValue;
    bool wholeNumbers;
    float start;
    float set;
    float expected;
    // False where the clamped or rounded result equals the value the slider already had.
    bool expectNotified;
};
using testsupport::PrintTo;

class SliderValue : public ControlsTest, public testing::WithParamInterface<SliderCase> {};

TEST_P(SliderValue, ClampsRoundsAndNotifiesOnlyOnChange) {
    const SliderCase& row = GetParam();
    Slider& slider = ImageBox(canvasObject, "slider", {0.0f, 0.0f}, {100.0f, 10.0f})
                         .gameObject()
                         .AddComponent<Slider>();
    // The range and rounding come before the start value, so that the start is judged against the
    // row's own limits.
    slider.SetMinValue(row.minValue);
    slider.SetMaxValue(row.maxValue);
    slider.SetWholeNumbers(row.wholeNumbers);
    slider.SetValueWithoutNotify(row.start);
    std::vector<float> heard;
    // The listener holds a reference to the local list, so the slider must not call it after this
    // test body ends.
    slider.onValueChanged.AddListener([&heard](float value) { heard.push_back(value); });

    slider.SetValue(row.set);

    EXPECT_FLOAT_EQ(slider.value(), row.expected);
    // A notification carries the corrected value, not the requested one: setting 12 with a maximum
    // of 10 reports 10.
    EXPECT_EQ(heard, row.expectNotified ? std::vector<float>{row.expected} : std::vector<float>{});
}

// What counts as a change is decided after correction. With whole numbers, 4.3 rounds to the
// current 4 and stays silent, while 3.6 also rounds to 4 but is reported because the slider stood
// at 5.
INSTANTIATE_TEST_SUITE_P(
    Values, SliderValue,
    testing::Values(
        SliderCase{"AboveMaximumIsClamped", 0.0f, 10.0f, false, 5.0f, 12.0f, 10.0f, true},
        SliderCase{"BelowMinimumIsClamped", 2.0f, 10.0f, false, 5.0f, -3.0f, 2.0f, true},
        SliderCase{"WholeNumbersRound", 0.0f, 10.0f, true, 5.0f, 3.6f, 4.0f, true},
        SliderCase{"FractionsStayWithoutWholeNumbers", 0.0f, 1.0f, false, 0.0f, 0.25f, 0.25f, true},
        SliderCase{"RoundingToTheCurrentValueIsSilent", 0.0f, 10.0f, true, 4.0f, 4.3f, 4.0f, false},
        SliderCase{"ClampingToTheCurrentValueIsSilent", 0.0f, 10.0f, false, 10.0f, 50.0f, 10.0f,
                   false}),
    [](const testing::TestParamInfo<SliderCase>& info) { return info.param.name; });

TEST_F(ControlsTest, SliderRangeChangesReclampTheValue) {
    Slider& slider = ImageBox(canvasObject, "slider", {0.0f, 0.0f}, {100.0f, 10.0f})
                         .gameObject()
                         .AddComponent<Slider>();
    // The maximum has to be raised before the value is set, or 7.4 could be clamped to a smaller
    // limit.
    slider.SetMaxValue(10.0f);
    slider.SetValue(7.4f);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&heard](float value) { heard.push_back(value); });

    // Turning on whole numbers rounds 7.4 to 7, and lowering the maximum then clamps 7 to 5. Both
    // corrections are reported, although SetValue is not called again.
    slider.SetWholeNumbers(true);
    slider.SetMaxValue(5.0f);
    EXPECT_EQ(heard, (std::vector<float>{7.0f, 5.0f}));
    // The value now equals the maximum, which is the far end of the range.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.0f);
}

TEST_F(ControlsTest, SliderFollowsThePointerAcrossItsTrack) {
    // Track x 100…300 on a letterboxed screen, so screen points are not canvas units.
    platform::Screen::SetSize(540, 1200);
    GameObject& track =
        ImageBox(canvasObject, "slider", {100.0f, 100.0f}, {200.0f, 20.0f}).gameObject();
    Slider& slider = track.AddComponent<Slider>();
    // The fill and the handle start without any size; the slider places them by moving their
    // anchors, which are fractions of the track.
    RectTransform& fill = RectTransform::Of(Box(track, "fill", {0.0f, 0.0f}, {0.0f, 0.0f}));
    RectTransform& handle = RectTransform::Of(Box(track, "handle", {0.0f, 0.0f}, {0.0f, 0.0f}));
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetMaxValue(8.0f);
    slider.SetWholeNumbers(true);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&heard](float value) { heard.push_back(value); });
    const platform::CameraView view = canvas.view();
    // Turns a canvas x on the track's middle line, y 100 + 20 / 2, into a screen point. At scale
    // 0.5 with bars of 120 pixels, canvas (150, 110) becomes screen (75, 175).
    const auto at = [&view](float canvasX) {
        const platform::Vector3 screen = view.WorldToScreenPoint({canvasX, 110.0f, 0.0f});
        return Vector2{screen.x, screen.y};
    };

    // (150 - 100) / 200 is a quarter of the track, and a quarter of 8 is 2.
    Frame(at(150.0f), true);
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    // The pointer is still down, so this is a drag. At 0.8 of the track the value would be 6.4,
    // which rounds to 6; the fill and handle follow the rounded value, 6 / 8 = 0.75, not the
    // pointer.
    Frame(at(260.0f), true);
    EXPECT_FLOAT_EQ(slider.value(), 6.0f);
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.75f);
    EXPECT_FLOAT_EQ(handle.anchorMin().x, 0.75f);
    // The drag continues past the track's end at 300 and is clamped to 8. Releasing at the same
    // point adds no further notification.
    Frame(at(500.0f), true);
    Frame(at(500.0f), false);
    EXPECT_EQ(heard, (std::vector<float>{2.0f, 6.0f, 8.0f}));
    EXPECT_FLOAT_EQ(fill.anchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(handle.anchorMax().x, 1.0f);

    slider.SetInteractable(false);
    // Were the slider still interactable, a tap at the track's left end would set it to 0.
    Tap(at(100.0f));
    EXPECT_FLOAT_EQ(slider.value(), 8.0f);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheckMarkWhileOn) {
    GameObject& object =
        ImageBox(canvasObject, "toggle", {0.0f, 0.0f}, {100.0f, 100.0f}).gameObject();
    Toggle& toggle = object.AddComponent<Toggle>();
    platform::Image& mark = ImageBox(object, "mark", {10.0f, 10.0f}, {20.0f, 20.0f});
    toggle.SetGraphic(&mark);
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&heard](bool on) { heard.push_back(on); });

    // The toggle starts on, so the first tap turns it off and hides its mark.
    Tap({50.0f, 50.0f});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(mark.enabled());
    // Neither setter is heard: the first sets the state the toggle already has, the second changes
    // it silently but still shows the mark.
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark.enabled());
    // Clicking the check mark clicks the toggle.
    Tap({20.0f, 20.0f});
    // The two entries come from the two taps, each of which turned the toggle off.
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
    EXPECT_FALSE(toggle.isOn());
}

// Whether a tapped button calls back.
struct ButtonCase {
    std::string name;
    // Runs after the button and its group are built and before the tap.
    std::function<void(Button& button, platform::CanvasGroup& group)> arrange;
    bool expectClicked;
};

class ButtonGate : public ControlsTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonGate, ClicksOnlyWhenInteractable) {
    // The group sits on the button's parent, so the rows can show that its state reaches down to
    // controls below it.
    GameObject& panel = Box(canvasObject, "panel", {0.0f, 0.0f}, {500.0f, 500.0f});
    platform::CanvasGroup& group = panel.AddComponent<platform::CanvasGroup>();
    GameObject& object = ImageBox(panel, "button", {100.0f, 100.0f}, {100.0f, 50.0f}).gameObject();
    Button& button = object.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    GetParam().arrange(button, group);

    // The centre of the 100 × 50 button whose corner is at (100, 100).
    Tap({150.0f, 125.0f});
    EXPECT_EQ(clicks, GetParam().expectClicked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    States, ButtonGate,
    testing::Values(
        ButtonCase{"Interactable", [](Button&, platform::CanvasGroup&) {}, true},
        ButtonCase{"NotInteractable",
                   [](Button& button, platform::CanvasGroup&) { button.SetInteractable(false); },
                   false},
        ButtonCase{"Disabled",
                   [](Button& button, platform::CanvasGroup&) { button.SetEnabled(false); }, false},
        ButtonCase{"GroupAboveNotInteractable",
                   [](Button&, platform::CanvasGroup& group) { group.SetInteractable(false); },
                   false},
        ButtonCase{"DisabledGroupIgnored",
                   [](Button&, platform::CanvasGroup& group) {
                       // The same setting blocks the click in the row above; disabling the group
                       // component lifts its effect.
                       group.SetInteractable(false);
                       group.SetEnabled(false);
                   },
                   true},
        ButtonCase{"InvisibleGroupStillClicks",
                   [](Button&, platform::CanvasGroup& group) { group.SetAlpha(0.0f); }, true}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

}  // namespace
