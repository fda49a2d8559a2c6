#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/ui/SpriteFiles.h"

struct SDL_Renderer;

namespace platform {

class SpriteRegistry;

// SVG files of the assets folder drawn (by SDL_image) at the pixels their canvas size
// takes on the screen, and registered as sprites. Each picture is drawn again when the
// screen's scale changes (Refresh).
class SvgSprites : public SpriteFiles {
public:
    SvgSprites(SDL_Renderer* renderer, SpriteRegistry& sprites);

    bool Load(std::string_view name, std::string_view file, Vector2 size) override;
    // Draws every loaded picture again at the screen's current scale.
    void Refresh();

private:
    struct Loaded {
        std::string file;
        Vector2 size;
        int width = 0;
        int height = 0;
    };

    bool Draw(const std::string& name, Loaded& picture);

    SDL_Renderer* _renderer;
    SpriteRegistry& _sprites;
    std::map<std::string, Loaded, std::less<>> _loaded;
};

}  // namespace platform
