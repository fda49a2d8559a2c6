/*
 * Gives tests a window, a text cache and a painter made afresh for each test, and a comparison of
 * colors with a tolerance. A test class derives from the fixture and may pass its own size. SetUp
 * builds the three in order of dependence and TearDown releases them in reverse.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextCache.h"

// A hidden window on SDL's dummy driver with the software renderer, and a painter on it.
class HeadlessWindow : public testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 120;

    explicit HeadlessWindow(int width = kWidth, int height = kHeight)
        : _width(width), _height(height) {}

    void SetUp() override {
        // Set before the window is opened, since SDL reads them when it starts; the 1 overrides
        // values from the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        window = platform::SdlWindow::Open({"test", _width, _height, true});
        // A failure leaves SetUp here, before the null window is used, and the test body is
        // skipped.
        ASSERT_NE(window, nullptr);
        texts = std::make_unique<platform::TextCache>(window->renderer());
        painter = std::make_unique<platform::Painter>(window->renderer(), *texts);
    }

    void TearDown() override {
        // The painter was given the cache and the window's renderer, so it goes first and the
        // window last.
        painter.reset();
        texts.reset();
        window.reset();
    }

    std::unique_ptr<platform::SdlWindow> window;
    std::unique_ptr<platform::TextCache> texts;
    std::unique_ptr<platform::Painter> painter;

private:
    int _width;
    int _height;
};

// Every channel within 1.5 steps of 8 bits, the rounding of the renderer's blending.
inline testing::AssertionResult ColorNear(platform::Color actual, platform::Color expected) {
    // About 0.0059: one step of difference, 0.0039, passes and two, 0.0078, fail.
    constexpr float kTolerance = 1.5f / 255.0f;
    const auto close = [](float x, float y) { return x - y <= kTolerance && y - x <= kTolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
           << ") instead of (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
           << expected.a << ")";
}
