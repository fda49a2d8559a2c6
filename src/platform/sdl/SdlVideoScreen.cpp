/*
 * Copies a video frame's pixels into a texture that the sprite registry holds under the caller's
 * name, so drawing that sprite shows the latest frame. The texture is kept while the frame size
 * stays the same; a new size makes a new one, which takes the old one's place.
 */
#include "platform/sdl/SdlVideoScreen.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/sdl/SpriteRegistry.h"
#include "platform/sdl/Texture.h"

namespace platform {

SdlVideoScreen::SdlVideoScreen(SDL_Renderer* renderer, SpriteRegistry& sprites)
    : _renderer(renderer), _sprites(&sprites) {}

bool SdlVideoScreen::Show(std::string_view name, const VideoFrame& frame) {
    const Texture* texture = _sprites->Find(name);
    if (texture == nullptr || texture->width() != frame.width ||
        texture->height() != frame.height) {
        // RGBA32 is the frame's byte order (R first) on every machine.
        SDL_Texture* made =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                              frame.width, frame.height);
        if (made == nullptr) {
            Log::Error("Could not make a " + std::to_string(frame.width) + "x" +
                       std::to_string(frame.height) + " video texture: " + SDL_GetError());
            return false;
        }
        _sprites->Register(std::string(name), Texture(made));
        texture = _sprites->Find(name);
    }
    // Rows are packed at four bytes a pixel, so a 640 wide frame has rows of 2560 bytes, and rgba
    // must hold `height` such rows.
    if (SDL_UpdateTexture(texture->get(), nullptr, frame.rgba.data(), frame.width * 4) != 0) {
        Log::Error(std::string("Could not fill the video texture: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
