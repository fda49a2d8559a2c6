#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/sdl/Texture.h"

namespace platform {

// The sprites the renderer can draw, each a whole texture under a name ("card_hearts_13",
// "Deck - 3"). Images name their sprite; drawing looks it up every frame, so a sprite
// registered again under the same name replaces the old picture everywhere.
class SpriteRegistry {
public:
    // An empty texture is refused with a warning.
    void Register(std::string name, Texture texture);
    // Null when no sprite has that name.
    const Texture* Find(std::string_view name) const;
    std::size_t size() const { return _sprites.size(); }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, Texture, NameHash, std::equal_to<>> _sprites;
};

}  // namespace platform
