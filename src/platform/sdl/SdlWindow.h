#pragma once

#include <memory>
#include <string>

#include "platform/sdl/Pixels.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

struct WindowOptions {
    std::string title = "Hearts";
    // Window size in screen coordinates; the renderer may have more pixels on high-DPI.
    int width = 540;
    int height = 960;
    // No visible window: the dummy video and audio drivers (unless SDL_VIDEODRIVER or
    // SDL_AUDIODRIVER name others) and the software renderer, for tests and headless runs.
    bool headless = false;
};

// The game's one window and its renderer. Starts SDL's video, fonts and PNG support
// for as long as it lives. The renderer is accelerated when the driver offers one,
// software otherwise (always software when headless).
class SdlWindow {
public:
    // Null, with an error logged, when SDL cannot give a window or a renderer.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return _window; }
    SDL_Renderer* renderer() const { return _renderer; }
    // The renderer's output size in pixels (larger than the window on high-DPI).
    int pixelWidth() const;
    int pixelHeight() const;
    bool isSoftware() const { return _software; }

    // The frame drawn so far on the screen target. Read it before Present: the back
    // buffer is undefined afterwards.
    Pixels ReadPixels() const;
    // Writes ReadPixels() as a PNG; false, with an error logged, when it cannot.
    bool Screenshot(const std::string& path) const;
    void Present();

private:
    SdlWindow() = default;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _software = false;
    bool _videoStarted = false;
    bool _fontsStarted = false;
    bool _imagesStarted = false;
};

}  // namespace platform
