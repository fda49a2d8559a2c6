/*
 * Checks how the text cache renders strings and how long it keeps them. Some tests ask the cache
 * directly and compare texture pointers, sizes and the number of entries; others draw through the
 * painter and read the window's pixels back. Age is counted in EndFrame calls, not in time.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessWindow.h"

namespace {

using platform::Color;

// What a text looks like on the screen: drawn white on black at the top-left corner.
std::vector<std::uint32_t> Rendered(platform::Painter& painter, platform::SdlWindow& window,
                                    const std::string& text) {
    // The clear removes the text drawn before, and each text starts at the same corner, so two
    // results can be compared pixel for pixel.
    painter.Clear({0.0f, 0.0f, 0.0f, 1.0f});
    painter.DrawText(text, 40.0f, {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    return window.ReadPixels().argb;
}

// The mask drops the alpha byte, because the opaque black background would otherwise count as lit.
int LitPixels(const std::vector<std::uint32_t>& argb) {
    int lit = 0;
    for (const std::uint32_t pixel : argb)
        lit += (pixel & 0xffffffu) != 0 ? 1 : 0;
    return lit;
}

using TextCacheRender = HeadlessWindow;

TEST_F(TextCacheRender, TextOfTheFourSuitsIsDrawnWithTheirOwnGlyphs) {
    const std::string suits = "\u2660\u2665\u2666\u2663";
    const platform::Texture* texture = texts->Get(suits, 40, false);
    ASSERT_NE(texture, nullptr);
    EXPECT_GT(texture->width(), 4 * 20);
    EXPECT_GT(LitPixels(Rendered(*painter, *window, suits)), 200);

    // A font without a glyph draws its "missing" box; every suit must look different
    // from that box and from the other suits.
    const std::vector<std::uint32_t> missing = Rendered(*painter, *window, "\uE000");
    std::vector<std::vector<std::uint32_t>> seen;
    for (const char* suit : {"\u2660", "\u2665", "\u2666", "\u2663"}) {
        SCOPED_TRACE(suit);
        const std::vector<std::uint32_t> glyph = Rendered(*painter, *window, suit);
        EXPECT_GT(LitPixels(glyph), 100);
        EXPECT_NE(glyph, missing);
        for (const auto& other : seen)
            EXPECT_NE(glyph, other);
        // Each suit is compared with those before it, which covers all six pairs.
        seen.push_back(glyph);
    }
}

// The character is a solid block, so the pixel read is fully covered and shows the tint without a
// blended edge.
TEST_F(TextCacheRender, TintColoursTheWhiteText) {
    painter->Clear({0.0f, 0.0f, 0.0f, 1.0f});
    painter->DrawText("\u2588", 40.0f, {1.0f, 0.0f, 0.0f, 1.0f}, {100.0f, 60.0f});
    const Color centre = window->ReadPixels().At(100, 60);
    EXPECT_TRUE(ColorNear(centre, (Color{1.0f, 0.0f, 0.0f, 1.0f})));
}

// Text, size and weight together form the key. The first texture stays in the cache while the
// others are added, so comparing pointers tells a reuse from a new rendering.
TEST_F(TextCacheRender, SameTextSizeAndWeightIsRenderedOnce) {
    const platform::Texture* first = texts->Get("Hearts", 20, false);
    EXPECT_EQ(texts->Get("Hearts", 20, false), first);
    EXPECT_NE(texts->Get("Hearts", 21, false), first);
    EXPECT_NE(texts->Get("Hearts", 20, true), first);
    EXPECT_EQ(texts->size(), 3u);
}

TEST_F(TextCacheRender, BoldTextIsWider) {
    EXPECT_GT(texts->Get("Queen of Spades", 30, true)->width(),
              texts->Get("Queen of Spades", 30, false)->width());
}

// Two lines may be up to 2 pixels shorter than twice one line, as line spacing need not equal the
// height of a single line.
TEST_F(TextCacheRender, LinesBreakAtNewlines) {
    const platform::Texture* one = texts->Get("Score", 20, false);
    const platform::Texture* two = texts->Get("Score\nScore", 20, false);
    EXPECT_EQ(two->width(), one->width());
    EXPECT_GE(two->height(), 2 * one->height() - 2);
}

TEST_F(TextCacheRender, EmptyTextHasNoTexture) {
    EXPECT_EQ(texts->Get("", 20, false), nullptr);
    EXPECT_EQ(texts->size(), 0u);
}

// A counter that changes every frame must not keep every value it ever showed.
TEST_F(TextCacheRender, TextsNotAskedForLatelyAreLetGo) {
    // The loop runs five frames beyond kKeepFrames, so the first five counters must have been
    // dropped by its end. "kept" is asked for in each frame and survives, until as many frames
    // pass without any request.
    texts->Get("kept", 20, false);
    for (int frame = 0; frame < platform::TextCache::kKeepFrames + 5; ++frame) {
        texts->Get("kept", 20, false);
        texts->Get(std::to_string(frame), 20, false);
        texts->EndFrame();
    }
    // The last kKeepFrames counters and the text asked for every frame.
    EXPECT_EQ(texts->size(), static_cast<std::size_t>(platform::TextCache::kKeepFrames + 1));
    for (int frame = 0; frame < platform::TextCache::kKeepFrames; ++frame)
        texts->EndFrame();
    EXPECT_EQ(texts->size(), 0u);
}

}  // namespace
