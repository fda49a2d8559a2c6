#pragma once

#include <functional>
#include <string_view>

namespace platform {
class Painter;
class SpriteRegistry;
}  // namespace platform

// Paints pictures of one size and registers each as a sprite, replacing an earlier
// picture of the same name, and counts the ones that made it.
class SpritePainter {
public:
    using Paint = std::function<void(platform::Painter&)>;

    // Pictures pixelWidth × pixelHeight, described in a space unitsWide across.
    SpritePainter(platform::Painter& painter, platform::SpriteRegistry& sprites, int pixelWidth,
                  int pixelHeight, float unitsWide);

    void Add(std::string_view name, const Paint& paint);
    int registered() const { return _registered; }

private:
    platform::Painter& _painter;
    platform::SpriteRegistry& _sprites;
    int _pixelWidth;
    int _pixelHeight;
    float _unitsWide;
    int _registered = 0;
};
