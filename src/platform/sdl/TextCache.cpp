/*
 * Renders a text on its first request and returns the same texture on later frames. Get looks the
 * text up, opens or reuses a font on a miss and stamps the entry with the current frame; EndFrame
 * drops entries whose stamp is too old. The pointer Get returns holds until EndFrame drops that
 * entry or Clear runs. EndFrame must be called once a frame, or nothing ages.
 */
#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/sdl/FontFinder.h"

namespace platform {

TextCache::TextCache(SDL_Renderer* renderer) : _renderer(renderer) {}

// Fonts that failed to open are stored as null, hence the test. SDL_ttf must still be running
// here.
TextCache::~TextCache() {
    for (const auto& [key, font] : _fonts) {
        if (font != nullptr)
            TTF_CloseFont(font);
    }
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (const auto found = _fonts.find(key); found != _fonts.end())
        return found->second;
    std::optional<std::string>& file = _fontFiles[bold ? 1 : 0];
    if (!file)
        file = FontFinder::DejaVuSans(bold);
    const std::string& path = *file;
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr && !_reportedMissingFont) {
        _reportedMissingFont = true;
        Log::Error(path.empty() ? std::string("DejaVu Sans not found: install fonts-dejavu-core")
                                : "Could not open the font " + path + ": " + TTF_GetError());
    }
    // A failure is cached too, so a missing font is not tried again at this size and weight.
    _fonts.emplace(key, font);
    return font;
}

const Texture* TextCache::Get(std::string_view text, int pixelSize, bool bold, TextLineAlign align,
                              int wrapWidth) {
    if (text.empty())
        return nullptr;
    pixelSize = std::max(pixelSize, 1);
    wrapWidth = std::max(wrapWidth, 0);
    auto found = _texts.find(std::forward_as_tuple(text, pixelSize, bold, align, wrapWidth));
    if (found == _texts.end()) {
        TTF_Font* font = Font(pixelSize, bold);
        if (font == nullptr)
            return nullptr;
        static constexpr int kWrapAligns[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                              TTF_WRAPPED_ALIGN_RIGHT};
        // Set on each miss, because a font is shared by texts of different alignments and keeps
        // the last setting.
        TTF_SetFontWrappedAlign(font, kWrapAligns[static_cast<int>(align)]);
        const std::string copy(text);
        // Wrap length 0 breaks lines at newlines only.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
            font, copy.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
        if (surface == nullptr) {
            Log::Error("Could not render the text \"" + copy + "\": " + TTF_GetError());
            return nullptr;
        }
        Texture texture = Texture::FromSurface(_renderer, surface);
        SDL_FreeSurface(surface);
        if (!texture)
            return nullptr;
        found = _texts
                    .emplace(TextKey(copy, pixelSize, bold, align, wrapWidth),
                             Entry{std::move(texture), 0})
                    .first;
    }
    found->second.lastUse = _frame;
    return &found->second.texture;
}

void TextCache::EndFrame() {
    // A text last used in frame 10 goes at the end of frame 70, since 70 - 10 reaches 60.
    std::erase_if(
        _texts, [this](const auto& entry) { return _frame - entry.second.lastUse >= kKeepFrames; });
    ++_frame;
}

}  // namespace platform
