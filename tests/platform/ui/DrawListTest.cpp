/*
 * Checks the list of sprites and texts built from the scene for drawing, and the tracker that
 * compares one frame's list with the last. Tests set up graphics below a canvas, call
 * BuildDrawList and examine the order, tint, window position and font size of the resulting items.
 * World coordinates have y pointing up, while the list uses window pixels counted from the top, so
 * expected positions are flipped. The tracker tests feed it successive lists, so the order of
 * their updates matters.
 */
#include "platform/ui/DrawList.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "UiTest.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawListBuilder.h"
#include "platform/ui/DrawListTracker.h"
#include "platform/ui/Text.h"
#include "support/NamedCase.h"

using platform::DrawList;
using platform::DrawSprite;
using platform::DrawText;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Vector2;
using uitest::Box;
using uitest::ExpectNear;
using uitest::ImageBox;

namespace {

// Sprite names and text strings, in drawing order.
std::vector<std::string> Names(const DrawList& list) {
    std::vector<std::string> names;
    for (const platform::DrawItem& item : list.items) {
        // An item is either a sprite or a text. The prefix keeps a text apart from a sprite of the
        // same name.
        if (const auto* sprite = std::get_if<DrawSprite>(&item))
            names.push_back(sprite->sprite);
        else
            names.push_back("text:" + std::get<DrawText>(item).text);
    }
    return names;
}

// The sprite's name also names the game object, and all boxes share one place and size, so tests
// that care about position set it themselves.
Image& SpriteBox(GameObject& parent, const std::string& sprite) {
    Image& image = ImageBox(parent, sprite, {0.0f, 0.0f}, {10.0f, 10.0f});
    image.SetSprite(sprite);
    return image;
}

platform::Text& TextBox(GameObject& parent, const std::string& text) {
    platform::Text& label =
        Box(parent, text, {0.0f, 0.0f}, {10.0f, 10.0f}).AddComponent<platform::Text>();
    label.SetText(text);
    return label;
}

class DrawListTest : public uitest::UiTest {};

TEST_F(DrawListTest, ListsGraphicsInDrawingOrder) {
    // The canvas object carries a graphic itself, which must come before those of its children.
    canvasObject.AddComponent<Image>().SetSprite("background");
    GameObject& first = SpriteBox(canvasObject, "first").gameObject();
    SpriteBox(first, "inside first");
    TextBox(first, "\u2660 label");
    GameObject& second = SpriteBox(canvasObject, "second").gameObject();
    // The second box was created last among its siblings but is drawn before the first, since
    // sibling order counts and not creation order.
    second.transform().SetAsFirstSibling();
    GameObject& below = platform::CreateUiRoot(scene, "below");
    // The lower sorting order puts this whole canvas ahead of the other one, although it was
    // created later.
    below.AddComponent<platform::Canvas>().SetSortingOrder(-1);
    SpriteBox(below, "lower canvas");

    EXPECT_EQ(Names(platform::BuildDrawList()),
              (std::vector<std::string>{"lower canvas", "background", "second", "first",
                                        "inside first", "text:\u2660 label"}));
}

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
    // One visible sprite stands among graphics that are each hidden in a different way; a list
    // holding just this one shows that every way works.
    SpriteBox(canvasObject, "shown");
    SpriteBox(canvasObject, "disabled").SetEnabled(false);
    SpriteBox(canvasObject, "inactive").gameObject().SetActive(false);
    SpriteBox(canvasObject, "transparent").SetColor({1.0f, 0.0f, 0.0f, 0.0f});
    SpriteBox(canvasObject, "faded out")
        .gameObject()
        .AddComponent<platform::CanvasGroup>()
        .SetAlpha(0.0f);
    // An empty text has nothing to draw, so it yields no item.
    TextBox(canvasObject, "");
    GameObject& off = platform::CreateUiRoot(scene, "disabled canvas");
    // Disabling the canvas component leaves out what lies below it, although the sprite there is
    // itself enabled.
    off.AddComponent<platform::Canvas>().SetEnabled(false);
    SpriteBox(off, "on a disabled canvas");

    EXPECT_EQ(Names(platform::BuildDrawList()), (std::vector<std::string>{"shown"}));
}

struct AlphaCase {
    std::string name;
    std::vector<float> groupAlphas;  // outermost first
    int disabledGroup;               // index of a disabled group, or -1
    float expectedAlpha;
};
using testsupport::PrintTo;

class DrawListGroupAlpha : public uitest::UiTest, public testing::WithParamInterface<AlphaCase> {};

TEST_P(DrawListGroupAlpha, MultipliesTheEnabledGroupsDownTheTree) {
    const AlphaCase& row = GetParam();
    GameObject* parent = &canvasObject;
    // Each level becomes the parent of the next, so the first alpha in the row ends up outermost.
    for (std::size_t i = 0; i < row.groupAlphas.size(); ++i) {
        parent = &Box(*parent, "level", {0.0f, 0.0f}, {10.0f, 10.0f});
        auto& group = parent->AddComponent<platform::CanvasGroup>();
        group.SetAlpha(row.groupAlphas[i]);
        // The cast lets the index be compared with -1, which matches no level and so leaves every
        // group enabled.
        group.SetEnabled(static_cast<int>(i) != row.disabledGroup);
    }
    // The sprite's own alpha of 0.8 is the last factor in the expected results.
    SpriteBox(*parent, "card").SetColor({0.2f, 0.4f, 0.6f, 0.8f});

    const DrawList list = platform::BuildDrawList();
    ASSERT_EQ(list.items.size(), 1u);
    const platform::Color tint = std::get<DrawSprite>(list.items[0]).tint;
    EXPECT_FLOAT_EQ(tint.a, row.expectedAlpha);
    // Groups fade the alpha alone; the colour channels pass through as set.
    EXPECT_FLOAT_EQ(tint.g, 0.4f);
    // GroupAlphaOf returns the product of the groups without the graphic's own alpha, so 0.8 is
    // multiplied in here.
    EXPECT_FLOAT_EQ(platform::CanvasGroup::GroupAlphaOf(*parent) * 0.8f, row.expectedAlpha);
}

// Nested groups give 0.5 × 0.25 × 0.8 = 0.1. With the outer group disabled, its 0.5 drops out and
// 0.25 × 0.8 = 0.2 remains.
INSTANTIATE_TEST_SUITE_P(
    Groups, DrawListGroupAlpha,
    testing::Values(AlphaCase{"NoGroup", {}, -1, 0.8f}, AlphaCase{"OneGroup", {0.5f}, -1, 0.4f},
                    AlphaCase{"NestedGroupsMultiply", {0.5f, 0.25f}, -1, 0.1f},
                    AlphaCase{"DisabledGroupIsIgnored", {0.5f, 0.25f}, 0, 0.2f}),
    [](const testing::TestParamInfo<AlphaCase>& info) { return info.param.name; });

struct TurnCase {
    std::string name;
    float turnAboutY;
    // Window x of the lower-left and upper-right corners; the picture spans 100…150.
    float lowerLeftX;
    // Smaller than lowerLeftX when the picture is turned over, since the corners keep their
    // identity and swap sides.
    float upperRightX;
};

class DrawListCorners : public uitest::UiTest, public testing::WithParamInterface<TurnCase> {};

// On a tall phone the canvas sits 240 px above the window's bottom edge.
TEST_P(DrawListCorners, MapsTheRectangleToTopDownWindowPixelsWithTheTurnsSquash) {
    platform::Screen::SetSize(1080, 2400);
    Image& image = SpriteBox(canvasObject, "card");
    RectTransform& area = image.rectTransform();
    // With the pivot in the middle, the 50 × 20 picture around (125, 210) covers x 100 to 150 and
    // y 200 to 220, and a turn moves both side edges evenly.
    area.SetPivot({0.5f, 0.5f});
    area.SetSizeDelta({50.0f, 20.0f});
    area.SetAnchoredPosition({125.0f, 210.0f});
    area.SetLocalEulerAngles({0.0f, GetParam().turnAboutY, 0.0f});

    const DrawList list = platform::BuildDrawList();
    EXPECT_EQ(list.screenWidth, 1080);
    EXPECT_EQ(list.screenHeight, 2400);
    const DrawSprite& sprite = std::get<DrawSprite>(list.items.at(0));
    // The corners run from lower left to upper left, upper right and lower right. The bottom edge
    // at y 200 lies 200 + 240 = 440 pixels above the window's bottom, which is 2400 - 440 = 1960
    // from the top.
    ExpectNear(sprite.corners[0], {GetParam().lowerLeftX, 1960.0f});
    ExpectNear(sprite.corners[1], {GetParam().lowerLeftX, 1940.0f});
    ExpectNear(sprite.corners[2], {GetParam().upperRightX, 1940.0f});
    ExpectNear(sprite.corners[3], {GetParam().upperRightX, 1960.0f});
}

// A turn about y scales the half width of 25 by its cosine. At 60 degrees that is 12.5, giving 125
// - 12.5 = 112.5 and 137.5; at 180 degrees the cosine is -1 and the two sides trade places.
INSTANTIATE_TEST_SUITE_P(
    Turns, DrawListCorners,
    testing::Values(TurnCase{"Flat", 0.0f, 100.0f, 150.0f},
                    TurnCase{"HalfTurnedSquashesAboutThePivot", 60.0f, 112.5f, 137.5f},
                    TurnCase{"TurnedOverIsMirrored", 180.0f, 150.0f, 100.0f}),
    [](const testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

// The builder reads each graphic's world placement once for its four corners: the
// corners must still be, to the bit, where the transform itself puts them.
TEST_F(DrawListTest, CornersAreExactlyWhereTheTransformPutsThemThroughNestedTurnsAndScales) {
    platform::Screen::SetSize(720, 1600);
    GameObject& table = Box(canvasObject, "table", {200.0f, 300.0f}, {600.0f, 900.0f});
    RectTransform& tableArea = RectTransform::Of(table);
    // Unequal scales combined with turns make the result depend on the order in which the levels
    // are applied, so a builder that mixes up the order would miss these corners.
    tableArea.SetLocalScale({1.5f, 0.75f, 1.0f});
    tableArea.SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    GameObject& seat = Box(table, "seat", {40.0f, 60.0f}, {0.0f, 0.0f});
    RectTransform& seatArea = RectTransform::Of(seat);
    // Separate minimum and maximum anchors tie the seat's rectangle to the table's size.
    seatArea.SetAnchorMin({0.1f, 0.2f});
    seatArea.SetAnchorMax({0.6f, 0.5f});
    seatArea.SetLocalScale({0.8f, 0.8f, 1.0f});
    seatArea.SetLocalEulerAngles({0.0f, 0.0f, -12.5f});
    Image& card = SpriteBox(seat, "card");
    RectTransform& cardArea = card.rectTransform();
    cardArea.SetPivot({0.2f, 0.7f});
    cardArea.SetSizeDelta({75.0f, 105.0f});
    cardArea.SetLocalEulerAngles({0.0f, 40.0f, 7.0f});
    platform::Text& label = TextBox(seat, "label");
    label.rectTransform().SetLocalEulerAngles({0.0f, 0.0f, 3.0f});

    const DrawList list = platform::BuildDrawList();
    const platform::CameraView view = canvas.view();
    // Takes a world point to window pixels the way the list must: through the canvas's view, then
    // measured from the top instead of the bottom.
    const auto window = [&view](platform::Vector3 world) {
        const platform::Vector3 screen = view.WorldToScreenPoint(world);
        return Vector2{screen.x, view.screenSize.y - screen.y};
    };
    const DrawSprite& sprite = std::get<DrawSprite>(list.items.at(0));
    // The card's turn of 40 degrees about y shows up as a narrowing by its cosine. It is applied
    // to the local x below, before the point is transformed, so the card narrows about its pivot.
    const float squash = std::cos(40.0f * std::numbers::pi_v<float> / 180.0f);
    const std::array<platform::Vector3, 4> corners = cardArea.GetLocalCorners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        SCOPED_TRACE(i);
        const Vector2 expected =
            window(cardArea.TransformPoint({corners[i].x * squash, corners[i].y, corners[i].z}));
        // Compared exactly, not within a tolerance. Reordering the arithmetic in the builder or in
        // this test can change the last bit and fail here.
        EXPECT_EQ(sprite.corners[i].x, expected.x);
        EXPECT_EQ(sprite.corners[i].y, expected.y);
    }
    const DrawText& text = std::get<DrawText>(list.items.at(1));
    // A text is listed with an upright box even when its label is turned, so the box's left and
    // top are the smallest window x and y among the four corners. Starting at infinity lets the
    // first corner replace both.
    float left = INFINITY;
    float top = INFINITY;
    for (const platform::Vector3& corner : label.rectTransform().GetWorldCorners()) {
        left = std::min(left, window(corner).x);
        top = std::min(top, window(corner).y);
    }
    EXPECT_EQ(text.rect.x, left);
    EXPECT_EQ(text.rect.y, top);
}

TEST_F(DrawListTest, TextBoxAndFontSizeFollowScaleAndWindow) {
    // Half the reference size, so one canvas unit is half a pixel.
    platform::Screen::SetSize(540, 960);
    GameObject& holder = Box(canvasObject, "holder", {100.0f, 200.0f}, {10.0f, 10.0f});
    holder.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    platform::Text& label = TextBox(holder, "7 \u2665");
    label.rectTransform().SetSizeDelta({100.0f, 30.0f});
    label.SetFontSize(40.0f);
    label.SetBold(true);
    label.SetAlignment(platform::TextAnchor::UpperRight);
    label.SetColor({1.0f, 0.0f, 0.0f, 1.0f});

    const DrawList list = platform::BuildDrawList();
    const DrawText& text = std::get<DrawText>(list.items.at(0));
    // 200 × 60 canvas units from (100, 200) up, at half size, from the top.
    EXPECT_FLOAT_EQ(text.rect.x, 50.0f);
    // The top edge is at 200 + 30 × 2 = 260 canvas units, which is 130 pixels above the window's
    // bottom.
    EXPECT_FLOAT_EQ(text.rect.y, 960.0f - 130.0f);
    EXPECT_FLOAT_EQ(text.rect.width, 100.0f);
    EXPECT_FLOAT_EQ(text.rect.height, 30.0f);
    // The holder's doubling and the window's halving cancel out: 40 × 2 × 0.5 = 40.
    EXPECT_FLOAT_EQ(text.fontSize, 40.0f);
    EXPECT_TRUE(text.bold);
    EXPECT_EQ(text.alignment, platform::TextAnchor::UpperRight);
    EXPECT_EQ(text.text, "7 \u2665");
}

TEST_F(DrawListTest, TrackerReportsOnlyFramesThatChanged) {
    Image& card = SpriteBox(canvasObject, "card");
    platform::DrawListTracker tracker;
    // The first list has nothing to be compared with, so it counts as a change.
    EXPECT_TRUE(tracker.Update(platform::BuildDrawList()));
    // A frame passes without anything moving, so the rebuilt list equals the one before.
    app.Tick(1.0f / 60.0f);
    EXPECT_FALSE(tracker.Update(platform::BuildDrawList()));

    card.rectTransform().SetAnchoredPosition({1.0f, 0.0f});
    EXPECT_TRUE(tracker.Update(platform::BuildDrawList()));
    card.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    EXPECT_TRUE(tracker.Update(platform::BuildDrawList()));
    // Setting the same colour again is no change, because the tracker compares the lists' contents
    // and not whether a setter was called.
    card.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    EXPECT_FALSE(tracker.Update(platform::BuildDrawList()));
    // The sprite is untouched, but the list carries the window size and its positions follow the
    // new scale.
    platform::Screen::SetSize(540, 960);
    EXPECT_TRUE(tracker.Update(platform::BuildDrawList()));
    // After Invalidate the next update reports a change even though the list is equal.
    tracker.Invalidate();
    EXPECT_TRUE(tracker.Update(platform::BuildDrawList()));
    EXPECT_EQ(Names(tracker.current()), (std::vector<std::string>{"card"}));
}

// The list before is what is on screen while the current one is drawn over it, as long
// as that picture can be trusted.
TEST_F(DrawListTest, TrackerKeepsTheListBeforeTheLastChangeUntilInvalidated) {
    Image& card = SpriteBox(canvasObject, "card");
    platform::DrawListTracker tracker;
    tracker.Update(platform::BuildDrawList());
    // A single update has set the current list, and there is no earlier one yet.
    EXPECT_EQ(tracker.previous(), nullptr);
    // Kept as a copy, because the tracker's current list is replaced by the next changed frame.
    const platform::DrawList first = tracker.current();
    card.rectTransform().SetAnchoredPosition({1.0f, 0.0f});
    tracker.Update(platform::BuildDrawList());
    ASSERT_NE(tracker.previous(), nullptr);
    EXPECT_EQ(*tracker.previous(), first);
    // An unchanged frame leaves both lists as they were.
    tracker.Update(platform::BuildDrawList());
    // Had the unchanged update shifted the lists along, the previous one would now equal the moved
    // card's list.
    EXPECT_EQ(*tracker.previous(), first);
    tracker.Invalidate();
    tracker.Update(platform::BuildDrawList());
    // Invalidate discards the earlier picture, so the next update starts again like the very first
    // one.
    EXPECT_EQ(tracker.previous(), nullptr);
}

}  // namespace
