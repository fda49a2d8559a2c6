/*
 * Checks the window's screenshot by reading the written PNG back, the error logged when it cannot
 * be written, and the size and software renderer of a headless window.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "support/HeadlessWindow.h"

namespace {

using SdlWindowScreenshot = HeadlessWindow;

// The rectangle covers x 50 to 80 and y 20 to 60, so (60, 30) must be green and (10, 10)
// background.
TEST_F(SdlWindowScreenshot, PngHoldsTheFrameDrawnBeforePresent) {
    painter->Clear({0.0f, 0.0f, 0.0f, 1.0f});
    painter->FillRect({50.0f, 20.0f}, {30.0f, 40.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
    const std::filesystem::path path =
        std::filesystem::path(std::getenv("HEARTS_DATA_DIR")) / "frame.png";
    ASSERT_TRUE(window->Screenshot(path.string()));

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A fixed format makes each pixel one Uint32, whatever layout the PNG loads with. The pitch
    // counts bytes, hence the division by 4 in the lookup.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, kWidth);
    EXPECT_EQ(argb->h, kHeight);
    const auto pixel = [argb](int x, int y) {
        return static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x];
    };
    EXPECT_EQ(pixel(60, 30), 0xff00ff00u);
    EXPECT_EQ(pixel(10, 10), 0xff000000u);
    SDL_FreeSurface(argb);
}

// The folder does not exist, so writing must fail; the reason after the path is not compared.
TEST_F(SdlWindowScreenshot, UnwritablePathFailsWithAnError) {
    platform::LogCapture log;
    EXPECT_FALSE(window->Screenshot("/nonexistent-folder/frame.png"));
    ASSERT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error)[0].rfind(
                  "Could not write the screenshot /nonexistent-folder/frame.png: ", 0),
              0u);
}

TEST_F(SdlWindowScreenshot, HeadlessWindowDrawsInSoftwareAtItsSize) {
    EXPECT_TRUE(window->isSoftware());
    EXPECT_EQ(window->pixelWidth(), kWidth);
    EXPECT_EQ(window->pixelHeight(), kHeight);
}

}  // namespace
