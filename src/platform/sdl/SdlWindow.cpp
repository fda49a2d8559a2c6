/*
 * Brings up SDL's video, font and PNG support, then a window and its renderer, in that order, and
 * takes them down in reverse. Open records each finished step in the object it is building, so a
 * return halfway lets the destructor undo just what was started. The rest reads the drawn frame
 * back from the renderer, as pixels or as a PNG, and presents it. Textures and fonts made with
 * this renderer and SDL_ttf must be released before the window object goes.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/core/Log.h"

namespace platform {

namespace {

// SDL_RENDER_DRIVER can hand over any driver, whatever the flags asked: what drew is
// read from the renderer made.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Tries an accelerated renderer first and falls back to software, setting `software` to what was
// obtained. The reason for the fallback is logged before the next SDL call can overwrite the error
// text. The result is null when the software renderer fails too.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool softwareOnly, bool& software) {
    if (!softwareOnly) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(
                window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)) {
            software = IsSoftware(renderer);
            return renderer;
        }
        Log::Info(std::string("No accelerated renderer (") + SDL_GetError() +
                  "), drawing in software");
    }
    software = true;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options) {
    // The constructor is private, so std::make_unique cannot reach it. From here the unique_ptr
    // owns the half-built window, and each early return destroys it.
    std::unique_ptr<SdlWindow> result(new SdlWindow());
    SdlWindow& self = *result;
    // No devices when headless; SDL_VIDEODRIVER or SDL_AUDIODRIVER from the environment
    // win over these hints.
    if (options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // A software renderer's pictures go straight to the window system: SDL would copy
    // each one through a texture of an accelerated renderer, which without a graphics
    // card costs more than the drawing did. The environment may still ask otherwise.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
        return nullptr;
    }
    self._videoStarted = true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return nullptr;
    }
    self._fontsStarted = true;
    // IMG_Init returns the formats that are ready, not a status, so the PNG bit is tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Log::Error(std::string("SDL_image could not start PNG support: ") + IMG_GetError());
        return nullptr;
    }
    self._imagesStarted = true;

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    self._window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (self._window == nullptr) {
        Log::Error(std::string("SDL window could not open: ") + SDL_GetError());
        return nullptr;
    }
    self._renderer = CreateRenderer(self._window, options.headless, self._software);
    if (self._renderer == nullptr) {
        Log::Error(std::string("SDL renderer could not start: ") + SDL_GetError());
        return nullptr;
    }
    // Concerns fills and lines; textures carry a blend mode of their own. Without it a
    // half-transparent fill would overwrite what lies below instead of mixing with it.
    SDL_SetRenderDrawBlendMode(self._renderer, SDL_BLENDMODE_BLEND);
    return result;
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first.
    if (_renderer != nullptr)
        SDL_DestroyRenderer(_renderer);
    if (_window != nullptr)
        SDL_DestroyWindow(_window);
    if (_imagesStarted)
        IMG_Quit();
    if (_fontsStarted)
        TTF_Quit();
    if (_videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlWindow::pixelWidth() const {
    int width = 0;
    SDL_GetRendererOutputSize(_renderer, &width, nullptr);
    return width;
}

int SdlWindow::pixelHeight() const {
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, nullptr, &height);
    return height;
}

Pixels SdlWindow::ReadPixels() const {
    Pixels pixels;
    pixels.width = pixelWidth();
    pixels.height = pixelHeight();
    // Widened before multiplying, so the product is not computed in int.
    pixels.argb.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(),
                             pixels.width * 4) != 0) {
        Log::Error(std::string("Could not read the frame's pixels: ") + SDL_GetError());
        // An empty result is how Screenshot learns that the read failed.
        return {};
    }
    return pixels;
}

bool SdlWindow::Screenshot(const std::string& path) const {
    Pixels pixels = ReadPixels();
    if (pixels.argb.empty())
        return false;
    // The surface points into pixels.argb without copying it, so `pixels` must stay alive and keep
    // its size until SDL_FreeSurface, which leaves that memory alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height, 32,
                                           pixels.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error(std::string("Could not wrap the frame for a screenshot: ") + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved)
        Log::Error("Could not write the screenshot " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

void SdlWindow::Present() {
    SDL_RenderPresent(_renderer);
}

}  // namespace platform
