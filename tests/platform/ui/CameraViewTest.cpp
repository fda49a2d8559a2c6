/*
 * Checks how the 1080 × 1920 reference area is fitted into a window and how cameras build on that
 * fit. The table tests compute a view from a screen size alone and convert points in both
 * directions. The camera tests then cover which camera counts as the main one, how its position
 * shifts the view, and which camera a canvas takes its view from.
 */
#include "platform/ui/CameraView.h"

#include <gtest/gtest.h>

#include <string>

#include "UiTest.h"
#include "platform/ui/Camera.h"
#include "support/NamedCase.h"

using platform::Camera;
using platform::CameraView;
using platform::Vector2;
using platform::Vector3;
using uitest::ExpectNear;

namespace {

struct FitCase {
    std::string name;
    Vector2 screen;
    float expectedScale;
    // Width of the bar at the left and height of the bar at the bottom, in screen pixels; equal
    // bars lie on the opposite sides.
    Vector2 expectedOffset;
};
using testsupport::PrintTo;

class CameraViewFit : public testing::TestWithParam<FitCase> {};

TEST_P(CameraViewFit, ScalesTheReferenceAreaToFitAndCentresIt) {
    const FitCase& row = GetParam();
    const CameraView view = CameraView::Fit(row.screen);
    EXPECT_FLOAT_EQ(view.scale, row.expectedScale);
    ExpectNear(view.offset, row.expectedOffset);
    // The fitted area's corners are the canvas's corners.
    ExpectNear(view.ScreenToWorldPoint({row.expectedOffset.x, row.expectedOffset.y, 5.0f}),
               {0.0f, 0.0f, 5.0f});
    // The far corner lies one offset in from the right and top edges, which holds only if the area
    // is centred.
    ExpectNear(view.WorldToScreenPoint({1080.0f, 1920.0f, 0.0f}),
               {row.screen.x - row.expectedOffset.x, row.screen.y - row.expectedOffset.y, 0.0f});
    ExpectNear(view.ScreenToWorldPoint({row.screen.x / 2.0f, row.screen.y / 2.0f, 0.0f}),
               {540.0f, 960.0f, 0.0f});
}

// The smaller of the two ratios wins: for 1600 × 900 that is 900 / 1920 = 0.46875, not 1600 /
// 1080. The area is then 1080 × 0.46875 = 506.25 pixels wide, leaving (1600 - 506.25) / 2 =
// 546.875 on each side.
INSTANTIATE_TEST_SUITE_P(
    Screens, CameraViewFit,
    testing::Values(FitCase{"ReferenceSize", {1080.0f, 1920.0f}, 1.0f, {0.0f, 0.0f}},
                    FitCase{"HalfSize", {540.0f, 960.0f}, 0.5f, {0.0f, 0.0f}},
                    FitCase{
                        "LandscapeBarsLeftAndRight", {1600.0f, 900.0f}, 0.46875f, {546.875f, 0.0f}},
                    FitCase{"TallPhoneBarsTopAndBottom", {1080.0f, 2400.0f}, 1.0f, {0.0f, 240.0f}}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

class CameraTest : public uitest::UiTest {};

TEST_F(CameraTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    scene.CreateGameObject("untagged").AddComponent<Camera>();
    platform::GameObject& disabledObject = scene.CreateGameObject("disabled");
    disabledObject.SetTag(Camera::kMainCameraTag);
    // This camera has the right tag, so the null result below comes from its being disabled.
    disabledObject.AddComponent<Camera>().SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);

    platform::GameObject& mainObject = scene.CreateGameObject("main");
    mainObject.SetTag(Camera::kMainCameraTag);
    Camera& main = mainObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &main);
}

TEST_F(CameraTest, CameraPositionMovesTheViewAndCanvasesUseTheirOwnCameraFirst) {
    // Half the reference size, so the scale is 0.5 and there are no bars to add to the numbers
    // below.
    platform::Screen::SetSize(540, 960);
    platform::GameObject& mainObject = scene.CreateGameObject("main");
    mainObject.SetTag(Camera::kMainCameraTag);
    mainObject.transform().SetPosition({100.0f, 50.0f, -10.0f});
    Camera& main = mainObject.AddComponent<Camera>();
    // The camera's x and y become the world point of the lower-left pixel, while the given depth
    // of 100 passes through unaffected by the camera's z of -10.
    ExpectNear(main.ScreenToWorldPoint({0.0f, 0.0f, 100.0f}), {100.0f, 50.0f, 100.0f});
    // Ten units right of the camera at scale 0.5 is (110 - 100) × 0.5 = 5 pixels.
    ExpectNear(main.WorldToScreenPoint({110.0f, 50.0f, 0.0f}), {5.0f, 0.0f, 0.0f});
    // No camera has been set on the canvas yet, so it falls back to the main one.
    EXPECT_EQ(canvas.view(), main.view());

    Camera& own = scene.CreateGameObject("own").AddComponent<Camera>();
    canvas.SetWorldCamera(&own);
    EXPECT_EQ(canvas.view(), own.view());
    // The canvas's own camera was not moved, so its view is the plain fit without the main
    // camera's shift.
    EXPECT_EQ(canvas.view(), CameraView::Fit({540.0f, 960.0f}));
}

}  // namespace
