/*
 * Ties an SDL texture and its size to an object that destroys it when it goes. The factory
 * functions log a failure and pass the null on to the constructor, so callers test the result
 * instead of catching anything. Moving empties the source. The renderer must outlive its textures,
 * as SDL destroys them along with it.
 */
#include "platform/sdl/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "platform/core/Log.h"

namespace platform {

Texture::Texture(SDL_Texture* texture) : _texture(texture) {
    if (_texture == nullptr)
        return;
    // The size is read once, so width() and height() need no SDL call.
    SDL_QueryTexture(_texture, nullptr, nullptr, &_width, &_height);
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
}

Texture::~Texture() {
    if (_texture != nullptr)
        SDL_DestroyTexture(_texture);
}

Texture::Texture(Texture&& other) noexcept
    : _texture(std::exchange(other._texture, nullptr)),
      _width(std::exchange(other._width, 0)),
      _height(std::exchange(other._height, 0)) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        // Takes the current texture, which is destroyed when the block ends, after the new one is
        // in place. Without the self test above, assigning an object to itself would destroy its
        // texture.
        Texture old(std::move(*this));
        _texture = std::exchange(other._texture, nullptr);
        _width = std::exchange(other._width, 0);
        _height = std::exchange(other._height, 0);
    }
    return *this;
}

Texture Texture::Load(SDL_Renderer* renderer, const std::string& path) {
    SDL_Texture* texture = IMG_LoadTexture(renderer, path.c_str());
    if (texture == nullptr)
        Log::Error("Could not load the image " + path + ": " + IMG_GetError());
    return Texture(texture);
}

Texture Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture == nullptr)
        Log::Error(std::string("Could not make a texture from a surface: ") + SDL_GetError());
    return Texture(texture);
}

Texture Texture::CreateTarget(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture == nullptr) {
        Log::Error("Could not make a " + std::to_string(width) + "x" + std::to_string(height) +
                   " render target: " + SDL_GetError());
    }
    return Texture(texture);
}

}  // namespace platform
