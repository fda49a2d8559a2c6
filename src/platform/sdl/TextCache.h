#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/sdl/Texture.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// Horizontal placement of the lines of a text that holds several.
enum class TextLineAlign {
    Left = 0,
    Center = 1,
    Right = 2,
};

// Texts rendered with DejaVu Sans into white textures, to be tinted when drawn; fonts
// are opened once per pixel size. A text not asked for during kKeepFrames frames is
// let go, so counters that change every frame do not pile up.
class TextCache {
public:
    static constexpr int kKeepFrames = 60;

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text at pixelSize (clamped to at least 1); lines break at '\n' and, with a
    // positive wrapWidth, between words to stay within that many pixels. Null for an
    // empty text or when the font cannot be opened (an error is logged once).
    const Texture* Get(std::string_view text, int pixelSize, bool bold,
                       TextLineAlign align = TextLineAlign::Left, int wrapWidth = 0);
    // Ends a drawn frame: forgets the texts that have not been asked for lately.
    void EndFrame();
    // Forgets every text (their textures are gone with a reset renderer).
    void Clear() { _texts.clear(); }
    std::size_t size() const { return _texts.size(); }

private:
    using TextKey = std::tuple<std::string, int, bool, TextLineAlign, int>;
    // Looks keys up by a string view, without building a string. Spelled out because
    // clang cannot order a tuple of strings against one of views.
    struct TextKeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Viewed(a) < Viewed(b);
        }
        template <class Key>
        static std::tuple<std::string_view, int, bool, TextLineAlign, int> Viewed(const Key& key) {
            return {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key),
                    std::get<4>(key)};
        }
    };
    struct Entry {
        Texture texture;
        long lastUse = 0;
    };

    TTF_Font* Font(int pixelSize, bool bold);

    SDL_Renderer* _renderer;
    std::map<std::pair<int, bool>, TTF_Font*> _fonts;
    // The regular and bold font files, found on first use.
    std::optional<std::string> _fontFiles[2];
    std::map<TextKey, Entry, TextKeyLess> _texts;
    long _frame = 0;
    bool _reportedMissingFont = false;
};

}  // namespace platform
