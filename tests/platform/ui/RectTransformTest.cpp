/*
 * Checks how a rectangle's anchors, pivot, anchored position and size delta turn into a local rect
 * and world corners, and how those change when a parent is resized, turned, scaled or replaced.
 * The tests build small hierarchies under the fixture's canvas, mostly with Box, whose anchors and
 * pivot all sit at the lower left so that its coordinates can be read directly. Expected values
 * are worked out by hand in canvas units. The last group sends points through the canvas view at
 * several screen sizes and back into local space.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

#include "UiTest.h"
#include "platform/ui/CameraView.h"
#include "support/NamedCase.h"

using platform::GameObject;
using platform::Rect;
using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;
using uitest::Box;
using uitest::ExpectNear;

namespace {

// One row of layout inputs with the results worked out by hand. Anchors and pivot are fractions,
// of the parent's and of the rectangle's own size; the other values are in canvas units.
struct LayoutCase {
    std::string name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    // Relative to the pivot, so its x and y are minus the pivot times the size: a centred pivot on
    // a 50 by 20 box gives (-25, -10).
    Rect expectedRect;
    // World corners; the parent spans x 100…300, y 200…300.
    Vector2 expectedLowerLeft;
    Vector2 expectedUpperRight;
};
using testsupport::PrintTo;

// Both parameterised and built on the UI fixture, so each row gets a new canvas, parent and child.
class RectTransformLayout : public uitest::UiTest, public testing::WithParamInterface<LayoutCase> {
protected:
    GameObject& parent = Box(canvasObject, "parent", {100.0f, 200.0f}, {200.0f, 100.0f});
    RectTransform& child = RectTransform::Of(platform::CreateUiObject(parent, "child"));
};

// Sets all five layout inputs, so no row depends on the defaults of a new UI object.
TEST_P(RectTransformLayout, PlacesTheRectangleInsideItsParent) {
    const LayoutCase& row = GetParam();
    child.SetAnchorMin(row.anchorMin);
    child.SetAnchorMax(row.anchorMax);
    child.SetPivot(row.pivot);
    child.SetAnchoredPosition(row.anchoredPosition);
    child.SetSizeDelta(row.sizeDelta);

    const Rect rect = child.rect();
    EXPECT_EQ(rect, row.expectedRect);
    const auto corners = child.GetWorldCorners();
    // The corners run clockwise from the lower left: lower left, upper left, upper right, lower
    // right. Other tests here rely on this when they read index 0 and index 2 as opposite corners.
    ExpectNear(corners[0], {row.expectedLowerLeft.x, row.expectedLowerLeft.y, 0.0f});
    ExpectNear(corners[1], {row.expectedLowerLeft.x, row.expectedUpperRight.y, 0.0f});
    ExpectNear(corners[2], {row.expectedUpperRight.x, row.expectedUpperRight.y, 0.0f});
    ExpectNear(corners[3], {row.expectedUpperRight.x, row.expectedLowerLeft.y, 0.0f});
    // The offsets are the corners measured from their anchors.
    const Vector2 anchorLow = Vector2{100.0f, 200.0f} + Vector2{200.0f, 100.0f} * row.anchorMin;
    // An anchor becomes a point by scaling the parent's size and adding its lower-left corner. For
    // StretchWithInset the high anchor is (300, 300) and the upper-right corner (290, 295), so
    // offsetMax must be (-10, -5).
    const Vector2 anchorHigh = Vector2{100.0f, 200.0f} + Vector2{200.0f, 100.0f} * row.anchorMax;
    ExpectNear(child.offsetMin(), row.expectedLowerLeft - anchorLow);
    ExpectNear(child.offsetMax(), row.expectedUpperRight - anchorHigh);
}

// The size is the anchor area plus the size delta, and the pivot lands at the same fraction of the
// anchor area, moved by the anchored position. In the last row the anchors cover x 150 to 250 and
// the pivot is 0, so the left edge is 150 + 5 = 155 and the width 100 + 0 = 100.
INSTANTIATE_TEST_SUITE_P(Anchors, RectTransformLayout,
                         testing::Values(LayoutCase{"CentredPoint",
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.0f, 0.0f},
                                                    {50.0f, 20.0f},
                                                    {-25.0f, -10.0f, 50.0f, 20.0f},
                                                    {175.0f, 240.0f},
                                                    {225.0f, 260.0f}},
                                         LayoutCase{"StretchFillsTheParent",
                                                    {0.0f, 0.0f},
                                                    {1.0f, 1.0f},
                                                    {0.5f, 0.5f},
                                                    {0.0f, 0.0f},
                                                    {0.0f, 0.0f},
                                                    {-100.0f, -50.0f, 200.0f, 100.0f},
                                                    {100.0f, 200.0f},
                                                    {300.0f, 300.0f}},
                                         LayoutCase{"StretchWithInset",
                                                    {0.0f, 0.0f},
                                                    {1.0f, 1.0f},
                                                    {0.5f, 0.5f},
                                                    {0.0f, 0.0f},
                                                    {-20.0f, -10.0f},
                                                    {-90.0f, -45.0f, 180.0f, 90.0f},
                                                    {110.0f, 205.0f},
                                                    {290.0f, 295.0f}},
                                         LayoutCase{"UpperRightCornerWithCornerPivot",
                                                    {1.0f, 1.0f},
                                                    {1.0f, 1.0f},
                                                    {1.0f, 1.0f},
                                                    {-10.0f, -5.0f},
                                                    {40.0f, 30.0f},
                                                    {-40.0f, -30.0f, 40.0f, 30.0f},
                                                    {250.0f, 265.0f},
                                                    {290.0f, 295.0f}},
                                         LayoutCase{"BottomStripStretchedAcross",
                                                    {0.0f, 0.0f},
                                                    {1.0f, 0.0f},
                                                    {0.5f, 0.0f},
                                                    {0.0f, 10.0f},
                                                    {0.0f, 20.0f},
                                                    {-100.0f, 0.0f, 200.0f, 20.0f},
                                                    {100.0f, 210.0f},
                                                    {300.0f, 230.0f}},
                                         LayoutCase{"PivotChoosesThePointInsideTheAnchorArea",
                                                    {0.25f, 0.0f},
                                                    {0.75f, 1.0f},
                                                    {0.0f, 0.0f},
                                                    {5.0f, 0.0f},
                                                    {0.0f, 0.0f},
                                                    {0.0f, 0.0f, 100.0f, 100.0f},
                                                    {155.0f, 200.0f},
                                                    {255.0f, 300.0f}}),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             return info.param.name;
                         });

class RectTransformTest : public uitest::UiTest {
protected:
    // The pivot is the lower-left corner, so resizing, turning or scaling this parent leaves the
    // point (100, 200) where it is.
    GameObject& parent = Box(canvasObject, "parent", {100.0f, 200.0f}, {200.0f, 100.0f});
    RectTransform& parentArea = RectTransform::Of(parent);
};

TEST_F(RectTransformTest, SettingOneOffsetKeepsTheOtherCorner) {
    RectTransform& child = RectTransform::Of(platform::CreateUiObject(parent, "child"));
    child.SetAnchorMin({0.0f, 0.0f});
    child.SetAnchorMax({1.0f, 1.0f});
    // An uneven pivot makes the test stricter: a setter that changed only the size would move both
    // corners, by different shares on each axis.
    child.SetPivot({0.2f, 0.7f});
    child.SetSizeDelta({0.0f, 0.0f});

    // The width falls from 200 to 190, so the pivot has to move to 110 + 0.2 * 190 = 148. It was
    // at 140, so the anchored position must take up the difference of 8 to keep the right edge at
    // 300.
    child.SetOffsetMin({10.0f, 20.0f});
    ExpectNear(child.GetWorldCorners()[0], {110.0f, 220.0f, 0.0f});
    ExpectNear(child.GetWorldCorners()[2], {300.0f, 300.0f, 0.0f});

    // Now the lower-left corner set above has to stay at (110, 220) while the upper right moves in
    // by 30 and 5.
    child.SetOffsetMax({-30.0f, -5.0f});
    ExpectNear(child.GetWorldCorners()[0], {110.0f, 220.0f, 0.0f});
    ExpectNear(child.GetWorldCorners()[2], {270.0f, 295.0f, 0.0f});
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsResize) {
    RectTransform& child = RectTransform::Of(platform::CreateUiObject(parent, "child"));
    child.SetAnchorMin({0.0f, 0.0f});
    child.SetAnchorMax({1.0f, 1.0f});
    child.SetSizeDelta({-20.0f, -20.0f});

    // Read once before the resize: the rectangle kept from it must not outlive it.
    ExpectNear(child.GetWorldCorners()[2], {290.0f, 290.0f, 0.0f});
    // The parent now spans x 100 to 500 and y 200 to 500. The child keeps its inset of 10 on every
    // side, so its upper-right corner goes from (290, 290) to (490, 490) without any call on the
    // child.
    parentArea.SetSizeDelta({400.0f, 300.0f});
    ExpectNear(child.GetWorldCorners()[0], {110.0f, 210.0f, 0.0f});
    ExpectNear(child.GetWorldCorners()[2], {490.0f, 490.0f, 0.0f});
}

// The requested size is the final one, not an addition to the anchor area. Across, the anchors
// already give 200, so 50 needs a size delta of -150; upwards they give 50, so 80 needs 30.
TEST_F(RectTransformTest, SizeWithCurrentAnchorsGivesTheExactSizeOnAStretchedAxis) {
    RectTransform& child = RectTransform::Of(platform::CreateUiObject(parent, "child"));
    child.SetAnchorMin({0.0f, 0.0f});
    child.SetAnchorMax({1.0f, 0.5f});
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50.0f);
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 80.0f);
    EXPECT_FLOAT_EQ(child.rect().width, 50.0f);
    EXPECT_FLOAT_EQ(child.rect().height, 80.0f);
    // The size must be reached through the size delta, leaving the child stretched as before.
    EXPECT_EQ(child.anchorMax(), (Vector2{1.0f, 0.5f}));
}

// Both anchors sit at the parent's lower-right corner, (300, 200), so a pivot at (250, 230) is 50
// to the left and 30 up. The depth of 4 has no place in the two-dimensional anchored position but
// must survive in position().
TEST_F(RectTransformTest, WorldPositionMovesTheAnchoredPosition) {
    RectTransform& child = RectTransform::Of(platform::CreateUiObject(parent, "child"));
    child.SetAnchorMin({1.0f, 0.0f});
    child.SetAnchorMax({1.0f, 0.0f});
    child.SetPosition({250.0f, 230.0f, 4.0f});
    ExpectNear(child.anchoredPosition(), {-50.0f, 30.0f});
    ExpectNear(child.position(), {250.0f, 230.0f, 4.0f});
}

TEST_F(RectTransformTest, TurnedAndScaledParentCarriesTheCorners) {
    parentArea.SetLocalScale({2.0f, 2.0f, 1.0f});
    parentArea.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // The parent turns about its own lower-left corner (its pivot), at (100, 200).
    RectTransform& child = RectTransform::Of(Box(parent, "child", {10.0f, 0.0f}, {5.0f, 5.0f}));
    // The child's lower-left corner is (10, 0) in the parent. Doubled it is (20, 0), a quarter
    // turn makes it (0, 20), and adding (100, 200) gives (100, 220). The opposite corner goes from
    // (15, 5) to (30, 10), then (-10, 30), then (90, 230).
    const auto corners = child.GetWorldCorners();
    ExpectNear(corners[0], {100.0f, 220.0f, 0.0f});
    ExpectNear(corners[2], {90.0f, 230.0f, 0.0f});
}

// Describes the new parent only; the moved box is the same in every row.
struct ReparentCase {
    std::string name;
    Vector2 targetAnchorMin;
    Vector2 targetAnchorMax;
    Vector3 targetScale;
    // Degrees about the z axis.
    float targetTurn;
};

class RectTransformReparent : public uitest::UiTest,
                              public testing::WithParamInterface<ReparentCase> {};

TEST_P(RectTransformReparent, KeepsTheOnScreenCorners) {
    const ReparentCase& row = GetParam();
    GameObject& from = Box(canvasObject, "from", {50.0f, 60.0f}, {300.0f, 300.0f});
    GameObject& to = platform::CreateUiObject(canvasObject, "to");
    RectTransform& target = RectTransform::Of(to);
    target.SetAnchorMin(row.targetAnchorMin);
    target.SetAnchorMax(row.targetAnchorMax);
    target.SetSizeDelta({120.0f, 80.0f});
    target.SetAnchoredPosition({33.0f, -40.0f});
    target.SetLocalScale(row.targetScale);
    target.SetLocalEulerAngles({0.0f, 0.0f, row.targetTurn});
    RectTransform& moved = RectTransform::Of(Box(from, "moved", {20.0f, 30.0f}, {40.0f, 60.0f}));
    moved.SetPivot({0.3f, 0.6f});
    moved.SetAnchorMin({0.5f, 0.5f});
    moved.SetAnchorMax({0.5f, 0.5f});
    // Taken after the pivot and anchors are changed, so the comparison covers the move to the new
    // parent and nothing else.
    const auto before = moved.GetWorldCorners();

    // With true, the local values must be worked out again to cancel the new parent's place, scale
    // and turn. Under the scale (0.5, 2) the 40 by 60 box has to cover 80 by 30 of the target's
    // units to look the same.
    moved.SetParent(&target, true);

    EXPECT_EQ(moved.parent(), &target);
    const auto after = moved.GetWorldCorners();
    for (std::size_t i = 0; i < after.size(); ++i)
        ExpectNear(after[i], before[i]);
}

// Each row after the first changes one thing that could upset the conversion: a parent whose size
// depends on the canvas, an uneven scale, or a turn.
INSTANTIATE_TEST_SUITE_P(
    Targets, RectTransformReparent,
    testing::Values(
        ReparentCase{"PointAnchoredParent", {0.5f, 0.5f}, {0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}, 0.0f},
        ReparentCase{"StretchedParent", {0.1f, 0.2f}, {0.9f, 0.7f}, {1.0f, 1.0f, 1.0f}, 0.0f},
        ReparentCase{"ScaledParent", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 2.0f, 1.0f}, 0.0f},
        ReparentCase{"TurnedParent", {1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 30.0f}),
    [](const testing::TestParamInfo<ReparentCase>& info) { return info.param.name; });

// The counterpart of the test above: with false, the layout values are kept and the box moves on
// screen, from (110, 220) to 600 + 10 and 700 + 20.
TEST_F(RectTransformTest, ReparentingWithoutKeepingTheWorldPlaceKeepsTheLayout) {
    GameObject& other = Box(canvasObject, "other", {600.0f, 700.0f}, {200.0f, 100.0f});
    RectTransform& child = RectTransform::Of(Box(parent, "child", {10.0f, 20.0f}, {5.0f, 5.0f}));
    child.SetParent(&other.transform(), false);
    ExpectNear(child.anchoredPosition(), {10.0f, 20.0f});
    ExpectNear(child.GetWorldCorners()[0], {610.0f, 720.0f, 0.0f});
}

TEST_F(RectTransformTest, SwappingInARectangleKeepsThePlainTransformsValues) {
    GameObject& plain = scene.CreateGameObject("plain");
    plain.transform().SetLocalPosition({7.0f, 8.0f, 9.0f});
    plain.transform().SetLocalScale({2.0f, 3.0f, 1.0f});
    plain.transform().SetLocalEulerAngles({0.0f, 10.0f, 20.0f});
    // Find only looks and gives null for a plain transform, whereas Of, called below, puts a
    // rectangle in its place.
    EXPECT_EQ(RectTransform::Find(plain), nullptr);

    // The test asks for plain.transform() anew each time and holds no reference to it across this
    // call, which changes the object's transform. A second Of must return the same rectangle
    // instead of swapping again.
    RectTransform& area = RectTransform::Of(plain);
    EXPECT_EQ(RectTransform::Find(plain), &area);
    EXPECT_EQ(&RectTransform::Of(plain), &area);
    ExpectNear(area.localPosition(), {7.0f, 8.0f, 9.0f});
    ExpectNear(area.localScale(), {2.0f, 3.0f, 1.0f});
    ExpectNear(area.localEulerAngles(), {0.0f, 10.0f, 20.0f});
}

TEST_F(RectTransformTest, ChildrenOfARectangleAreRectanglesFromBirth) {
    GameObject& child = parent.CreateChild("plain child");
    // Held across AddComponent to show that an object which already has a rectangle needs no swap
    // when a graphic arrives, so the address stays valid.
    platform::Transform& held = child.transform();
    EXPECT_NE(RectTransform::Find(child), nullptr);
    // Adding a graphic keeps the transform others already hold.
    child.AddComponent<platform::Image>();
    EXPECT_EQ(&child.transform(), &held);
    EXPECT_NE(RectTransform::Find(child.CreateChild("grandchild")), nullptr);
    // The kind of transform comes from the parent: under a plain root, a child stays plain.
    EXPECT_EQ(RectTransform::Find(scene.CreateGameObject("root").CreateChild("plain")), nullptr);
}

struct ScreenPointCase {
    std::string name;
    int screenWidth;
    int screenHeight;
};

class RectTransformScreenPoint : public uitest::UiTest,
                                 public testing::WithParamInterface<ScreenPointCase> {};

// The box spans x 100…300, y 200…300 of the canvas; with bars, its screen place moves.
TEST_P(RectTransformScreenPoint, ConvertsScreenPointsThroughTheLetterbox) {
    // The size has to be set before the view is taken below, since the view converts points for
    // the current screen. The fixture resets the screen afterwards, so the size does not leak into
    // other tests.
    platform::Screen::SetSize(GetParam().screenWidth, GetParam().screenHeight);
    GameObject& box = Box(canvasObject, "box", {100.0f, 200.0f}, {200.0f, 100.0f});
    RectTransform& area = RectTransform::Of(box);
    const platform::CameraView view = canvas.view();
    // Produces the screen point from a known canvas point, so the checks need no hand-computed
    // pixels and hold for every screen size in the table.
    const auto toScreen = [&view](Vector2 world) {
        const Vector3 screen = view.WorldToScreenPoint({world.x, world.y, 0.0f});
        return Vector2{screen.x, screen.y};
    };

    // Local points are measured from the pivot, here the box's lower-left corner: (150, 210) less
    // (100, 200) is (50, 10).
    ExpectNear(area.ScreenPointToLocalPoint(toScreen({150.0f, 210.0f}), view), {50.0f, 10.0f});
    // The three points lie one unit inside the upper-right corner, one unit beyond the right edge
    // and one unit below the bottom, so a small error in scale or bar offset changes an answer.
    EXPECT_TRUE(area.ContainsScreenPoint(toScreen({299.0f, 299.0f}), view));
    EXPECT_FALSE(area.ContainsScreenPoint(toScreen({301.0f, 250.0f}), view));
    EXPECT_FALSE(area.ContainsScreenPoint(toScreen({200.0f, 199.0f}), view));
}

// The first two screens have the same shape and differ only in scale. The third is wider and the
// fourth taller in proportion, which brings in an offset along one axis each.
INSTANTIATE_TEST_SUITE_P(Screens, RectTransformScreenPoint,
                         testing::Values(ScreenPointCase{"ReferenceSize", 1080, 1920},
                                         ScreenPointCase{"HalfSize", 540, 960},
                                         ScreenPointCase{"WideWindowWithSideBars", 1600, 900},
                                         ScreenPointCase{"TallPhoneWithTopBars", 1080, 2400}),
                         [](const testing::TestParamInfo<ScreenPointCase>& info) {
                             return info.param.name;
                         });

}  // namespace
