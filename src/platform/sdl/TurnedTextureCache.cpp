/*
 * Draws turned pictures, and swaps the turning for a plain copy once the same picture has come up
 * in two successive frames. The first sighting is drawn directly and noted; one in the next frame
 * makes a copy already turned, which later draws place without rotation. Tint and opacity are read
 * from the source at each draw, so a change of them needs no new copy. EndFrame ages both tables
 * and must run once a frame.
 */
#include "platform/sdl/TurnedTextureCache.h"

#include <SDL.h>

#include <cmath>
#include <numbers>

#include "platform/sdl/RenderTargetScope.h"

namespace platform {

namespace {

// Room around the turned picture's bounds for the renderer's rounding of them.
constexpr int kMargin = 2;

void CopyTurned(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& rect, double angle,
                bool mirrored) {
    SDL_RenderCopyExF(renderer, texture, nullptr, &rect, angle, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace

TurnedTextureCache::TurnedTextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

void TurnedTextureCache::Draw(const Texture& texture, const SDL_FRect& rect, double angle,
                              bool mirrored) {
    // The position is not in the key, so a picture that moves without turning reuses its copy. A
    // change of size or angle counts as a different picture.
    const Key key{texture.get(), rect.w, rect.h, angle, mirrored};
    auto found = _copies.find(key);
    if (found == _copies.end()) {
        const auto seen = _sightings.find(key);
        // Strictly earlier: drawn twice in frame 5, the picture is turned directly both times, and
        // the copy is made in frame 6. One whose angle changes each frame is not copied.
        const bool seenBefore = seen != _sightings.end() && seen->second < _frame;
        if (!seenBefore) {
            _sightings.insert_or_assign(key, _frame);
            CopyTurned(_renderer, texture.get(), rect, angle, mirrored);
            return;
        }
        _sightings.erase(seen);
        Copy copy = MakeCopy(texture, rect, angle, mirrored);
        if (!copy.texture) {
            CopyTurned(_renderer, texture.get(), rect, angle, mirrored);
            return;
        }
        found = _copies.emplace(key, std::move(copy)).first;
    }
    Copy& copy = found->second;
    copy.lastUse = _frame;
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_GetTextureColorMod(texture.get(), &r, &g, &b);
    SDL_GetTextureAlphaMod(texture.get(), &a);
    SDL_SetTextureColorMod(copy.texture.get(), r, g, b);
    SDL_SetTextureAlphaMod(copy.texture.get(), a);
    // The renderer places a turned picture from its rectangle's whole-pixel corner.
    const SDL_FRect at{static_cast<float>(static_cast<int>(rect.x) - copy.left),
                       static_cast<float>(static_cast<int>(rect.y) - copy.top),
                       static_cast<float>(copy.texture.width()),
                       static_cast<float>(copy.texture.height())};
    SDL_RenderCopyF(_renderer, copy.texture.get(), nullptr, &at);
}

TurnedTextureCache::Copy TurnedTextureCache::MakeCopy(const Texture& texture, const SDL_FRect& rect,
                                                      double angle, bool mirrored) {
    const double radians = angle * std::numbers::pi / 180.0;
    const double cosine = std::abs(std::cos(radians));
    const double sine = std::abs(std::sin(radians));
    // The bounds of the turned rectangle. For 100 x 200 at 30 degrees the width is 86.6 + 100,
    // rounded up to 187, plus 4 for the margins: 191. The height is 50 + 173.2, so 224 + 4 = 228.
    // Then left is 45 and top is 14, the unturned rectangle's corner within the copy.
    const int width = static_cast<int>(std::ceil(rect.w * cosine + rect.h * sine)) + 2 * kMargin;
    const int height = static_cast<int>(std::ceil(rect.w * sine + rect.h * cosine)) + 2 * kMargin;
    Copy copy{Texture::CreateTarget(_renderer, width, height),
              static_cast<int>((width - rect.w) / 2.0f), static_cast<int>((height - rect.h) / 2.0f),
              _frame};
    if (!copy.texture)
        return {};
    SDL_Texture* source = texture.get();
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_GetTextureBlendMode(source, &blend);
    {
        const RenderTargetScope scope(_renderer, copy.texture.get());
        // Nothing of the source has been changed yet, so there is nothing to put back.
        if (!scope.ok())
            return {};
        Uint8 drawColor[4];
        SDL_GetRenderDrawColor(_renderer, &drawColor[0], &drawColor[1], &drawColor[2],
                               &drawColor[3]);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        SDL_SetRenderDrawColor(_renderer, drawColor[0], drawColor[1], drawColor[2], drawColor[3]);
        // Without blending, the renderer writes the turned pixels themselves into the clear
        // copy; they are tinted and blended when the copy is drawn, as a turned draw does.
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        const SDL_FRect at{static_cast<float>(copy.left), static_cast<float>(copy.top), rect.w,
                           rect.h};
        CopyTurned(_renderer, source, at, angle, mirrored);
    }
    // The source is shared with other draws, and Draw reads its tint right after this call, so all
    // three settings must return to what they were.
    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    return copy;
}

void TurnedTextureCache::EndFrame() {
    std::erase_if(_copies, [this](const auto& entry) {
        return _frame - entry.second.lastUse >= kKeepFrames;
    });
    // Sightings from this frame stay for the next one to compare with; older ones were not drawn
    // again in this frame, so their run is broken.
    std::erase_if(_sightings, [this](const auto& entry) { return entry.second < _frame; });
    ++_frame;
}

void TurnedTextureCache::Clear() {
    _copies.clear();
    _sightings.clear();
}

}  // namespace platform
