/*
 * Keeps textures by name; a new one is assigned into the existing entry, so a pointer from Find
 * stays usable and then gives the new picture.
 */
#include "platform/sdl/SpriteRegistry.h"

#include <utility>

#include "platform/core/Log.h"

namespace platform {

void SpriteRegistry::Register(std::string name, Texture texture) {
    if (!texture) {
        Log::Warning("Sprite " + name + " has no picture and is not registered");
        return;
    }
    _sprites.insert_or_assign(std::move(name), std::move(texture));
}

const Texture* SpriteRegistry::Find(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace platform
