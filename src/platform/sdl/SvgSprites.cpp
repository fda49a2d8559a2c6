/*
 * Turns SVG files into sprites at the size they take on the screen, and remembers each one so it
 * can be drawn again. Load and Refresh both go through Draw, which reads the file, rasterises it,
 * uploads it and hands the texture to the registry. The pixel size used is kept with the picture,
 * which lets Load skip work already done.
 */
#include "platform/sdl/SvgSprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/sdl/SpriteRegistry.h"
#include "platform/sdl/Texture.h"
#include "platform/ui/CameraView.h"

namespace platform {

namespace {

// Rounds to the nearest pixel but gives at least 1, so 0.2 units at scale 2 still make a picture
// one pixel wide.
int Pixels(float units, float scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

}  // namespace

SvgSprites::SvgSprites(SDL_Renderer* renderer, SpriteRegistry& sprites)
    : _renderer(renderer), _sprites(sprites) {}

bool SvgSprites::Load(std::string_view name, std::string_view file, Vector2 size) {
    const float scale = CameraView::ForScreen().scale;
    const auto found = _loaded.find(name);
    if (found != _loaded.end() && found->second.file == file &&
        found->second.width == Pixels(size.x, scale) &&
        found->second.height == Pixels(size.y, scale))
        return true;
    Loaded picture{std::string(file), size};
    // Recorded after a successful draw; on failure an earlier picture of that name keeps its entry
    // and its sprite.
    if (!Draw(std::string(name), picture))
        return false;
    _loaded.insert_or_assign(std::string(name), std::move(picture));
    return true;
}

void SvgSprites::Refresh() {
    for (auto& [name, picture] : _loaded)
        Draw(name, picture);
}

bool SvgSprites::Draw(const std::string& name, Loaded& picture) {
    const float scale = CameraView::ForScreen().scale;
    const int width = Pixels(picture.size.x, scale);
    const int height = Pixels(picture.size.y, scale);
    const std::optional<std::string> bytes = Resources::LoadBytes(picture.file);
    if (!bytes) {
        Log::Error("No picture " + picture.file + " in the assets");
        return false;
    }
    // The stream reads `bytes` in place, so they must outlive it.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = stream != nullptr ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
    if (stream != nullptr)
        SDL_RWclose(stream);
    if (surface == nullptr) {
        Log::Error("Could not draw " + picture.file + ": " + IMG_GetError());
        return false;
    }
    Texture texture = Texture::FromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture)
        return false;
    picture.width = width;
    picture.height = height;
    _sprites.Register(name, std::move(texture));
    return true;
}

}  // namespace platform
