/*
 * Checks that UI tweens take rectangle, canvas group, image and text values along a straight line
 * to their target and leave neighbouring values alone. A table row supplies one function that
 * starts a tween and one that reads back numbers; the shared test body runs both, stepping the
 * fixture's time twice and comparing after each step. The controls are built anew for each test,
 * so rows start from the same values and do not depend on one another. A separate test checks
 * which target object a running tween is filed under when tweens are killed.
 */
#include "platform/tween/UiTweens.h"

#include <gtest/gtest.h>

#include <functional>

#include "TweenFixture.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/NamedCase.h"

using platform::Color;
using platform::Ease;
using platform::RectTransform;
using platform::TweenAxis;
using platform::UiTweens;
using platform::Vector2;
using platform::Vector3;

namespace {

// A control with a rectangle, an image, a canvas group and a text below it.
struct Controls {
    explicit Controls(platform::GameObject& object)
        : rect(RectTransform::Of(object)),
          image(object.AddComponent<platform::Image>()),
          group(object.AddComponent<platform::CanvasGroup>()),
          text(object.CreateChild("label").AddComponent<platform::Text>()) {
        // The halfway numbers in the table are midpoints between these start values and a row's
        // target, so changing a value here means recomputing the rows that read it. The text
        // starts with alpha 0 so that fading it in has a visible effect.
        rect.SetAnchoredPosition({10.0f, 20.0f});
        rect.SetSizeDelta({100.0f, 50.0f});
        image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
        text.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    }

    RectTransform& rect;
    platform::Image& image;
    platform::CanvasGroup& group;
    platform::Text& text;
};

class UiTweensTest : public tweentest::TweenFixture {
protected:
    // The fixture's object already exists here, because base classes are constructed before
    // members.
    Controls controls{object};
};

// Each row tweens one value over 0.2 s and reads the numbers that must follow it and
// those that must stay.
struct UiCase {
    const char* name;
    // Rows are built before any fixture exists, so they cannot hold a tween or a control; they
    // hold functions that receive the controls once the test runs.
    std::function<platform::Tween(Controls&)> make;
    std::function<std::vector<float>(const Controls&)> read;
    // Both lists follow the order in which read returns its numbers.
    std::vector<float> halfway;
    std::vector<float> end;
};

using testsupport::PrintTo;

// WithParamInterface adds the row to a fixture that is already a testing::Test; TestWithParam
// would bring in a second testing::Test base.
class UiTweensTableTest : public UiTweensTest, public testing::WithParamInterface<UiCase> {};

TEST_P(UiTweensTableTest, GoesHalfwayThenEndsOnTheValueAndLeavesTheRest) {
    const UiCase& row = GetParam();
    // Linear easing makes half the time equal half the distance, which the halfway column relies
    // on.
    row.make(controls).SetEase(Ease::Linear);
    Step(1);
    const std::vector<float> halfway = row.read(controls);
    Step(1);
    const std::vector<float> end = row.read(controls);
    // The loop indexes both lists, so a difference in length has to stop the test first.
    ASSERT_EQ(halfway.size(), row.halfway.size());
    for (std::size_t i = 0; i < halfway.size(); ++i) {
        EXPECT_NEAR(halfway[i], row.halfway[i], 1e-4f) << "halfway, value " << i;
        EXPECT_NEAR(end[i], row.end[i], 1e-4f) << "end, value " << i;
    }
}

// Reads the depth together with the anchored position, so that a flat move is seen to keep z and a
// depth move to keep x and y.
std::vector<float> AnchoredAndDepth(const Controls& c) {
    const Vector2 position = c.rect.anchoredPosition();
    return {position.x, position.y, c.rect.localPosition().z};
}

std::vector<float> Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

INSTANTIATE_TEST_SUITE_P(
    Controls, UiTweensTableTest,
    testing::Values(
        UiCase{"AnchoredMove",
               [](Controls& c) {
                   // From (10, 20) to (30, 0) the midpoint is (20, 10), and z stays 0.
                   return UiTweens::AnchoredMove(c.rect, {30.0f, 0.0f}, 0.2f);
               },
               AnchoredAndDepth,
               {20.0f, 10.0f, 0.0f},
               {30.0f, 0.0f, 0.0f}},
        UiCase{"AnchoredMoveVerticalOnly",
               [](Controls& c) { return UiTweens::AnchoredMove(c.rect, TweenAxis::Y, 0.0f, 0.2f); },
               AnchoredAndDepth,
               {10.0f, 10.0f, 0.0f},
               {10.0f, 0.0f, 0.0f}},
        UiCase{"AnchoredMoveDepth",
               [](Controls& c) { return UiTweens::AnchoredMove(c.rect, TweenAxis::Z, 8.0f, 0.2f); },
               AnchoredAndDepth,
               {10.0f, 20.0f, 4.0f},
               {10.0f, 20.0f, 8.0f}},
        UiCase{"SizeDelta",
               [](Controls& c) {
                   // One side shrinks while the other grows: 100 to 0 and 50 to 150 meet halfway
                   // at (50, 100).
                   return UiTweens::SizeDelta(c.rect, {0.0f, 150.0f}, 0.2f);
               },
               [](const Controls& c) {
                   return std::vector<float>{c.rect.sizeDelta().x, c.rect.sizeDelta().y};
               },
               {50.0f, 100.0f},
               {0.0f, 150.0f}},
        UiCase{"FadeCanvasGroup",
               [](Controls& c) { return UiTweens::Fade(c.group, 0.0f, 0.2f); },
               [](const Controls& c) { return std::vector<float>{c.group.alpha()}; },
               {0.5f},
               {0.0f}},
        UiCase{"FadeImageKeepsItsTint",
               [](Controls& c) { return UiTweens::Fade(c.image, 0.0f, 0.2f); },
               [](const Controls& c) { return Channels(c.image.color()); },
               {0.2f, 0.4f, 0.6f, 0.5f},
               {0.2f, 0.4f, 0.6f, 0.0f}},
        UiCase{"FadeTextIn",
               [](Controls& c) { return UiTweens::Fade(c.text, 1.0f, 0.2f); },
               [](const Controls& c) { return Channels(c.text.color()); },
               {1.0f, 1.0f, 1.0f, 0.5f},
               {1.0f, 1.0f, 1.0f, 1.0f}},
        UiCase{"TintEveryChannel",
               [](Controls& c) {
                   // Starting at (0.2, 0.4, 0.6, 1), the midpoints are 0.6, 0.2, 0.3 and 0.5, so
                   // alpha moves along with the colour, unlike in a fade.
                   return UiTweens::Tint(c.image, {1.0f, 0.0f, 0.0f, 0.0f}, 0.2f);
               },
               [](const Controls& c) { return Channels(c.image.color()); },
               {0.6f, 0.2f, 0.3f, 0.5f},
               {1.0f, 0.0f, 0.0f, 0.0f}}),
    [](const testing::TestParamInfo<UiCase>& info) { return std::string(info.param.name); });

TEST_F(UiTweensTest, RectangleTweensShareTheTransformsTarget) {
    // No step runs in this test, so all three tweens are still under way when Kill counts them.
    UiTweens::AnchoredMove(controls.rect, {0.0f, 0.0f}, 1.0f);
    platform::TransformTweens::Scale(controls.rect, {2.0f, 2.0f, 1.0f}, 1.0f);
    UiTweens::Fade(controls.image, 0.0f, 1.0f);
    // The move and the scale come from different classes but count under the same rectangle. The
    // fade belongs to the image, so it survives although the image sits on the same game object.
    EXPECT_EQ(platform::Tweens::Kill(controls.rect), 2);
    EXPECT_TRUE(platform::Tweens::IsTweening(controls.image));
}

}  // namespace
