#include "platform/sdl/DrawListRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    void SetUp() override {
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
        renderer.reset();
        sprites = {};
        HeadlessWindow::TearDown();
    }

    static DrawList ListOf(platform::DrawItem item) {
        DrawList list{kWidth, kHeight, {}};
        list.items.push_back(std::move(item));
        return list;
    }

    // A sprite filling x 20..100, y 20..100 in window pixels (y down), corners given
    // lower-left first as the interface lists them.
    static DrawSprite Upright(std::string sprite, Color tint = kWhite) {
        return {std::move(sprite), {{{20, 100}, {20, 20}, {100, 20}, {100, 100}}}, tint};
    }

    platform::SpriteRegistry sprites;
    std::unique_ptr<platform::DrawListRenderer> renderer;
};

TEST_F(DrawListRendererTest, SpriteKeepsItsPictureUpright) {
    ASSERT_TRUE(renderer->Render(ListOf(Upright("quadrants"))));
    renderer->Redraw();
    const platform::Pixels pixels = window->ReadPixels();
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
    painter->FillRect({0, 0}, {10, 10}, kGreen);
    EXPECT_FALSE(renderer->Render(list));
    EXPECT_TRUE(ColorNear(window->ReadPixels().At(5, 5), kGreen));

    renderer->Invalidate();
    EXPECT_TRUE(renderer->Render(list));
    renderer->Redraw();
    EXPECT_TRUE(ColorNear(window->ReadPixels().At(5, 5), kBlack));

    EXPECT_TRUE(renderer->Render(ListOf(Upright("quadrants", kRed))));
    EXPECT_TRUE(renderer->Render(ListOf(Upright("quadrants", kRed))) == false);
}

TEST_F(DrawListRendererTest, MissingSpriteIsSkippedWithOneWarning) {
    platform::LogCapture log;
    renderer->Render(ListOf(Upright("nowhere")));
    renderer->Redraw();
    EXPECT_TRUE(ColorNear(window->ReadPixels().At(60, 60), kBlack));
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              std::vector<std::string>{"Sprite not found: nowhere"});
}

TEST_F(DrawListRendererTest, TextSitsInItsBoxAsItsAlignmentSays) {
    const platform::Rect box{20.0f, 10.0f, 160.0f, 100.0f};
    for (int anchor = 0; anchor < 9; ++anchor) {
        SCOPED_TRACE(anchor);
        renderer->Render(
            ListOf(DrawText{"\u2588", box, 30.0f, kWhite, static_cast<TextAnchor>(anchor), false}));
        renderer->Redraw();
        const platform::Pixels pixels = window->ReadPixels();
        int minX = kWidth, maxX = -1, minY = kHeight, maxY = -1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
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
    EXPECT_LE(maxX, 130);
    EXPECT_GT(maxY, 10 + 2 * 20);
}

}  // namespace
