#pragma once

#include <string_view>

#include "platform/core/Vector2.h"

namespace platform {

// Pictures kept as files in the assets folder (vector art), made sprites by the renderer
// at the pixel size they are shown at. One loader is installed at a time; without one
// (tests, the simulator) requests do nothing.
class SpriteFiles {
public:
    // A loader that goes away takes itself out.
    virtual ~SpriteFiles() {
        if (_installed == this)
            _installed = nullptr;
    }

    // Makes the asset `file` the sprite `name`, drawn for `size` canvas units; a sprite
    // already made from that file at that size is kept. False when the picture could
    // not be made.
    virtual bool Load(std::string_view name, std::string_view file, Vector2 size) = 0;

    static SpriteFiles* Installed() { return _installed; }
    // Null takes the loader away.
    static void Install(SpriteFiles* loader) { _installed = loader; }
    // Load on the installed loader; true when there is none.
    static bool Request(std::string_view name, std::string_view file, Vector2 size) {
        return _installed == nullptr || _installed->Load(name, file, size);
    }

private:
    static inline SpriteFiles* _installed = nullptr;
};

}  // namespace platform
