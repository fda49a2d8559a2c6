#pragma once

namespace platform {
class Painter;
class SpriteRegistry;
}  // namespace platform

// The outro's medal pictures (MedalSprites), drawn when the game starts: a disc per
// place with its number, gold, silver, bronze and slate, and a faint ring for a hand
// without a place.
class MedalArt {
public:
    // Draws every medal pixelSize pixels across and registers it, replacing earlier
    // pictures of the same names. Returns how many it registered.
    static int PaintAll(platform::Painter& painter, platform::SpriteRegistry& sprites,
                        int pixelSize);
};
