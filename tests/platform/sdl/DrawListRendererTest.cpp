/*
 * Draws lists of sprites and texts into a headless window and reads the pixels back. Render draws
 * when the list, the overlay or an invalidation calls for it and returns whether it did, while
 * Redraw draws the current list again in full. Most tests therefore call Render, then Redraw, then
 * ReadPixels. The larger table fixture compares partly drawn frames with whole ones, pixel by
 * pixel, and the last test adds an overlay that makes frames of its own.
 */
#include "platform/sdl/DrawListRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Log.h"
#include "platform/sdl/SpriteRegistry.h"
#include "support/HeadlessWindow.h"

namespace {

using platform::Color;
using platform::DrawList;
using platform::DrawSprite;
using platform::DrawText;
using platform::TextAnchor;
using platform::Vector2;

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

class DrawListRendererTest : public HeadlessWindow {
protected:
    // The size can be chosen so that a derived fixture gets a larger window with the same sprites
    // and renderer.
    explicit DrawListRendererTest(int width = kWidth, int height = kHeight)
        : HeadlessWindow(width, height) {}

    void SetUp() override {
        // Runs first, because the painter, window and texts used below belong to the base fixture.
        HeadlessWindow::SetUp();
        // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
        sprites.Register("quadrants",
                         painter->PaintTexture(40, 40, 40.0f, [](platform::Painter& art) {
                             art.FillRect({0, 0}, {20, 20}, kRed);
                             art.FillRect({20, 0}, {20, 20}, kGreen);
                             art.FillRect({0, 20}, {20, 20}, kBlue);
                             art.FillRect({20, 20}, {20, 20}, kWhite);
                         }));
        renderer = std::make_unique<platform::DrawListRenderer>(*window, sprites, *texts);
    }

    void TearDown() override {
        // Undoes SetUp in reverse: the renderer goes before the sprites it was given, and both go
        // before the base takes down its window.
        renderer.reset();
        sprites = {};
        HeadlessWindow::TearDown();
    }

    // The list has the default window size, so it suits the small fixture and not the table one.
    static DrawList ListOf(platform::DrawItem item) {
        DrawList list{kWidth, kHeight, {}};
        list.items.push_back(std::move(item));
        return list;
    }

    // A sprite filling x 20..100, y 20..100 in window pixels (y down), corners given
    // lower-left first as the interface lists them.
    static DrawSprite Upright(std::string sprite, Color tint = kWhite) {
        // The order is lower-left, upper-left, upper-right, lower-right. Another order would turn
        // or mirror the picture.
        return {std::move(sprite), {{{20, 100}, {20, 20}, {100, 20}, {100, 100}}}, tint};
    }

    platform::SpriteRegistry sprites;
    std::unique_ptr<platform::DrawListRenderer> renderer;
};

TEST_F(DrawListRendererTest, SpriteKeepsItsPictureUpright) {
    ASSERT_TRUE(renderer->Render(ListOf(Upright("quadrants"))));
    renderer->Redraw();
    const platform::Pixels pixels = window->ReadPixels();
    // The sprite spans 20 to 100 and its quadrants meet at 60, so 30 and 90 lie well inside
    // different quadrants. The point at x 150 is outside the sprite and shows the background.
    EXPECT_TRUE(ColorNear(pixels.At(30, 30), kRed));
    EXPECT_TRUE(ColorNear(pixels.At(90, 30), kGreen));
    EXPECT_TRUE(ColorNear(pixels.At(30, 90), kBlue));
    EXPECT_TRUE(ColorNear(pixels.At(90, 90), kWhite));
    EXPECT_TRUE(ColorNear(pixels.At(150, 60), kBlack));
}

TEST_F(DrawListRendererTest, SpriteWithoutANameIsARectangleOfItsTint) {
    renderer->Render(ListOf(Upright("", kGreen)));
    renderer->Redraw();
    EXPECT_TRUE(ColorNear(window->ReadPixels().At(60, 60), kGreen));
}

TEST_F(DrawListRendererTest, BackgroundFillsWhatNoGraphicCovers) {
    renderer->SetBackground(kBlue);
    renderer->Render(ListOf(Upright("", kGreen)));
    renderer->Redraw();
    EXPECT_TRUE(ColorNear(window->ReadPixels().At(150, 60), kBlue));
}

// The frame is left alone when nothing changed: a square painted over it afterwards
// stays until the list changes or the picture is invalidated.
TEST_F(DrawListRendererTest, UnchangedListIsNotDrawnAgain) {
    const DrawList list = ListOf(Upright("quadrants"));
    ASSERT_TRUE(renderer->Render(list));
    // The square ends at 10 and the sprite starts at 20, so just clearing the window for a new
    // frame can remove it.
    painter->FillRect({0, 0}, {10, 10}, kGreen);
    EXPECT_FALSE(renderer->Render(list));
    EXPECT_TRUE(ColorNear(window->ReadPixels().At(5, 5), kGreen));

    renderer->Invalidate();
    EXPECT_TRUE(renderer->Render(list));
    renderer->Redraw();
    EXPECT_TRUE(ColorNear(window->ReadPixels().At(5, 5), kBlack));

    // A new tint alone counts as a change. The next line builds an equal list afresh, which shows
    // that lists are compared by content.
    EXPECT_TRUE(renderer->Render(ListOf(Upright("quadrants", kRed))));
    EXPECT_TRUE(renderer->Render(ListOf(Upright("quadrants", kRed))) == false);
}

TEST_F(DrawListRendererTest, MissingSpriteIsSkippedWithOneWarning) {
    platform::LogCapture log;
    renderer->Render(ListOf(Upright("nowhere")));
    renderer->Redraw();
    EXPECT_TRUE(ColorNear(window->ReadPixels().At(60, 60), kBlack));
    // The list went through both Render and Redraw, yet the warning may appear once.
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              std::vector<std::string>{"Sprite not found: nowhere"});
}

// Goes through the nine anchors, numbered row by row from the upper left: 5 is row 1, column 2, so
// the text sits at the middle of the right edge. A solid block character serves as the text
// because its lit pixels show where the line was placed.
TEST_F(DrawListRendererTest, TextSitsInItsBoxAsItsAlignmentSays) {
    const platform::Rect box{20.0f, 10.0f, 160.0f, 100.0f};
    for (int anchor = 0; anchor < 9; ++anchor) {
        SCOPED_TRACE(anchor);
        renderer->Render(
            ListOf(DrawText{"\u2588", box, 30.0f, kWhite, static_cast<TextAnchor>(anchor), false}));
        renderer->Redraw();
        const platform::Pixels pixels = window->ReadPixels();
        // The limits start inside out, so the first lit pixel sets all four. If nothing is lit,
        // maxX stays -1 and the assertion after the loops stops the test.
        int minX = kWidth, maxX = -1, minY = kHeight, maxY = -1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // The text is white on black, so one channel is enough, and the threshold leaves
                // out faint edge pixels.
                if (pixels.At(x, y).r > 0.5f) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
            }
        }
        ASSERT_GE(maxX, 0);
        // The full block spans the font's line, so its box is nearly the text's box.
        const int column = anchor % 3;
        const int row = anchor / 3;
        // Distances from the left edge, the centre and the right edge; the column picks the one
        // that should be near zero. The box runs from x 20 to 180, and a block flush right has 179
        // as its last pixel, giving -1, well within the tolerance.
        const float horizontal[] = {minX - box.x, (minX + maxX) / 2.0f - (box.x + box.width / 2),
                                    maxX - box.xMax()};
        const float vertical[] = {minY - box.y, (minY + maxY) / 2.0f - (box.y + box.height / 2),
                                  maxY - (box.y + box.height)};
        EXPECT_NEAR(horizontal[column], 0.0f, 4.0f);
        EXPECT_NEAR(vertical[row], 0.0f, 6.0f);
    }
}

TEST_F(DrawListRendererTest, LongTextWrapsAtItsBoxWidth) {
    const platform::Rect box{10.0f, 10.0f, 120.0f, 100.0f};
    renderer->Render(ListOf(
        DrawText{"wrap these words please", box, 20.0f, kWhite, TextAnchor::UpperLeft, false}));
    renderer->Redraw();
    const platform::Pixels pixels = window->ReadPixels();
    int maxX = -1;
    int maxY = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (pixels.At(x, y).r > 0.5f) {
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
        }
    }
    // The box starts at 10 and is 120 wide, so no lit pixel may lie beyond 130.
    EXPECT_LE(maxX, 130);
    // Lit pixels below y 50, more than two font sizes under the top of the box, show that the text
    // was broken into lines.
    EXPECT_GT(maxY, 10 + 2 * 20);
}

// A table in miniature on a larger window: a felt, a straight card, a turned one, a
// shrunk one (sampled on a grid a clip would move), a clock and an overlapping pile.
class DrawListRendererChanges : public DrawListRendererTest {
protected:
    static constexpr int kTableWidth = 400;
    static constexpr int kTableHeight = 300;

    DrawListRendererChanges() : DrawListRendererTest(kTableWidth, kTableHeight) {}

    // A sprite of `size` about `centre`, turned `angle` degrees clockwise.
    static DrawSprite Card(std::string sprite, Vector2 centre, Vector2 size, float angle = 0.0f,
                           Color tint = kWhite) {
        // With y pointing down, a positive angle turns clockwise on screen: at 90 degrees `across`
        // points down and `down` points left.
        const float radians = angle * 3.14159265f / 180.0f;
        const Vector2 across = Vector2{std::cos(radians), std::sin(radians)} * (size.x / 2.0f);
        const Vector2 down = Vector2{-std::sin(radians), std::cos(radians)} * (size.y / 2.0f);
        // Lower-left first, then clockwise on screen (y down).
        return {std::move(sprite),
                {{centre - across + down, centre - across - down, centre + across - down,
                  centre + across + down}},
                tint};
    }

    // The tests address these items by index, so their order matters: 0 is the felt, 1 the
    // straight card, 2 the turned one, 3 the shrunk one, 4 the clock and 5 to 7 the pile, bottom
    // to top.
    static DrawList Table() {
        DrawList list{kTableWidth, kTableHeight, {}};
        list.items = {
            Card("", {200, 150}, {400, 300}, 0.0f, {0.05f, 0.35f, 0.2f, 1.0f}),
            Card("quadrants", {40, 40}, {40, 40}),
            Card("quadrants", {150, 70}, {40, 40}, 30.0f),
            Card("quadrants", {290, 60}, {33, 29}),
            DrawText{"12:00", {20, 200, 120, 40}, 24.0f, kWhite, TextAnchor::MiddleLeft, true},
            Card("quadrants", {220, 200}, {40, 40}, -10.0f, {0.0f, 0.0f, 0.0f, 0.6f}),
            Card("quadrants", {235, 205}, {40, 40}, -10.0f),
            Card("quadrants", {250, 210}, {40, 40}, -10.0f, {0.6f, 0.6f, 0.6f, 1.0f}),
        };
        return list;
    }

    // Renders `list`, which must draw only part of the window, and checks it against the
    // same list drawn whole.
    void ExpectChangesDrawnAsAWholeFrame(const DrawList& list) {
        ASSERT_TRUE(renderer->Render(list));
        // Less than half of the 120000 pixels; a renderer that drew everything would pass the
        // comparison below but fail here.
        EXPECT_LT(renderer->lastDrawnArea(), kTableWidth * kTableHeight / 2);
        // Must be read before Redraw, which replaces the partly drawn picture with a whole one.
        const platform::Pixels changed = window->ReadPixels();
        renderer->Redraw();
        const platform::Pixels whole = window->ReadPixels();
        // The loop indexes both pictures by the size of one, so a mismatch has to stop the check
        // here.
        ASSERT_EQ(changed.argb.size(), whole.argb.size());
        int differences = 0;
        for (std::size_t i = 0; i < whole.argb.size(); ++i)
            differences += changed.argb[i] != whole.argb[i] ? 1 : 0;
        // No tolerance: a seam or a shifted sample at the border of a redrawn part counts as a
        // difference.
        EXPECT_EQ(differences, 0);
    }
};

TEST_F(DrawListRendererChanges, ChangedFramesDrawOnlyAroundTheChangesAndMatchAWholeFrame) {
    DrawList list = Table();
    ASSERT_TRUE(renderer->Render(list));
    // The first frame has no earlier picture to build on, so it covers all 400 * 300 pixels.
    EXPECT_EQ(renderer->lastDrawnArea(), kTableWidth * kTableHeight);
    auto& items = list.items;
    // Moves the four corners by the same amount, so size and angle stay as they were. The item
    // must be a sprite, as std::get throws for a text.
    const auto slide = [](platform::DrawItem& item, Vector2 by) {
        for (Vector2& corner : std::get<DrawSprite>(item).corners)
            corner = corner + by;
    };
    {
        SCOPED_TRACE("the turned card slides, twice, the second time from its copy");
        slide(items[2], {3.0f, 2.0f});
        ExpectChangesDrawnAsAWholeFrame(list);
        slide(items[2], {3.0f, 2.0f});
        ExpectChangesDrawnAsAWholeFrame(list);
    }
    {
        SCOPED_TRACE("the clock ticks");
        std::get<DrawText>(items[4]).text = "12:01";
        ExpectChangesDrawnAsAWholeFrame(list);
    }
    {
        SCOPED_TRACE("the bottom card of the pile comes to the top");
        // Moves item 5 behind items 6 and 7. No item changes in itself, so the new order alone has
        // to be noticed as a change.
        std::rotate(items.begin() + 5, items.begin() + 6, items.end());
        ExpectChangesDrawnAsAWholeFrame(list);
    }
    {
        SCOPED_TRACE("a card slides over a corner of the shrunk one, which is drawn whole");
        // The shrunk card covers about x 273 to 307 and y 45 to 75. This one is centred at (277,
        // 77), so it overlaps the lower-left corner.
        items.push_back(Card("quadrants", {277, 77}, {20, 20}, 12.0f));
        ExpectChangesDrawnAsAWholeFrame(list);
        slide(items.back(), {-4.0f, 1.0f});
        ExpectChangesDrawnAsAWholeFrame(list);
    }
    {
        SCOPED_TRACE("a card leaves the pile");
        // After the rotation, index 6 holds the grey-tinted card that used to be on top; it now
        // has a card below and one above it, so both must show correctly where it was.
        items.erase(items.begin() + 6);
        ExpectChangesDrawnAsAWholeFrame(list);
    }
}

TEST_F(DrawListRendererChanges, FrameThatChangesMostOfTheWindowIsDrawnWhole) {
    DrawList list = Table();
    renderer->Render(list);
    // The felt fills the window, so its new tint touches every pixel and nothing is left to reuse.
    std::get<DrawSprite>(list.items[0]).tint = kBlue;
    ASSERT_TRUE(renderer->Render(list));
    EXPECT_EQ(renderer->lastDrawnArea(), kTableWidth * kTableHeight);
}

// A square over the top-left corner while it shows.
class SquareOverlay : public platform::RenderOverlay {
public:
    // Keeps a plain pointer without owning it, so the painter must outlive the overlay.
    explicit SquareOverlay(platform::Painter& painter) : _painter(&painter) {}
    bool IsShown() const override { return shown; }
    void Draw() override {
        // Counted so that the test can tell which calls drew the overlay, even where the pixels
        // look the same.
        ++draws;
        _painter->FillRect({0, 0}, {10, 10}, kGreen);
    }

    bool shown = false;
    int draws = 0;

private:
    platform::Painter* _painter;
};

TEST_F(DrawListRendererTest, AnOverlayIsDrawnOverEveryFrameWhileItShowsAndClearedAfter) {
    SquareOverlay overlay(*painter);
    renderer->SetOverlay(&overlay);
    const DrawList list = ListOf(Upright("quadrants"));
    ASSERT_TRUE(renderer->Render(list));
    EXPECT_FALSE(renderer->Render(list));
    // While hidden, the overlay is neither drawn nor a reason for a new frame.
    EXPECT_EQ(overlay.draws, 0);

    overlay.shown = true;
    // The list is the same: the overlay alone makes each frame.
    EXPECT_TRUE(renderer->Render(list));
    EXPECT_TRUE(renderer->Render(list));
    EXPECT_EQ(overlay.draws, 2);
    // Redraw draws the overlay too, which makes the third draw counted at the end.
    renderer->Redraw();
    EXPECT_TRUE(ColorNear(window->ReadPixels().At(5, 5), kGreen));

    overlay.shown = false;
    // The list has not changed, but one more frame is needed to wipe the square, and it covers the
    // whole window.
    EXPECT_TRUE(renderer->Render(list));
    EXPECT_EQ(renderer->lastDrawnArea(), kWidth * kHeight);
    renderer->Redraw();
    EXPECT_TRUE(ColorNear(window->ReadPixels().At(5, 5), kBlack));
    // With the square gone, an unchanged list again needs no frame.
    EXPECT_FALSE(renderer->Render(list));
    EXPECT_EQ(overlay.draws, 3);
}

}  // namespace
