#include "platform/sdl/SdlVideoScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdl/SpriteRegistry.h"
#include "support/HeadlessWindow.h"

namespace {

using platform::Color;
using platform::VideoFrame;

// A picture of one colour.
VideoFrame Frame(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    VideoFrame frame;
    frame.width = width;
    frame.height = height;
    for (int i = 0; i < width * height; ++i)
        frame.rgba.insert(frame.rgba.end(), {r, g, b, 255});
    return frame;
}

class SdlVideoScreenTest : public HeadlessWindow {
protected:
    // The sprite drawn over the whole window, as the window then shows it.
    Color Drawn(const char* name) {
        SDL_RenderCopy(window->renderer(), sprites.Find(name)->get(), nullptr, nullptr);
        return window->ReadPixels().At(kWidth / 2, kHeight / 2);
    }

    platform::SpriteRegistry sprites;
};

TEST_F(SdlVideoScreenTest, EachPictureRefillsItsSprite) {
    platform::SdlVideoScreen screen(window->renderer(), sprites);
    ASSERT_TRUE(screen.Show("Video 1 a", Frame(4, 2, 255, 0, 0)));
    ASSERT_NE(sprites.Find("Video 1 a"), nullptr);
    EXPECT_EQ(sprites.Find("Video 1 a")->width(), 4);
    EXPECT_TRUE(ColorNear(Drawn("Video 1 a"), {1.0f, 0.0f, 0.0f, 1.0f}));

    // The same size: the texture is kept and refilled.
    SDL_Texture* first = sprites.Find("Video 1 a")->get();
    ASSERT_TRUE(screen.Show("Video 1 a", Frame(4, 2, 0, 0, 255)));
    EXPECT_EQ(sprites.Find("Video 1 a")->get(), first);
    EXPECT_TRUE(ColorNear(Drawn("Video 1 a"), {0.0f, 0.0f, 1.0f, 1.0f}));

    // Another size makes a texture of that size.
    ASSERT_TRUE(screen.Show("Video 1 a", Frame(8, 6, 0, 255, 0)));
    EXPECT_EQ(sprites.Find("Video 1 a")->width(), 8);
    EXPECT_EQ(sprites.Find("Video 1 a")->height(), 6);
    EXPECT_TRUE(ColorNear(Drawn("Video 1 a"), {0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(sprites.size(), 1u);
}

}  // namespace
