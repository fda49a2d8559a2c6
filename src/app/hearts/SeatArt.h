#pragma once

namespace platform {
class Painter;
class SpriteRegistry;
}  // namespace platform

// The seats' pictures: for the trick counters (TrickDisplaySprites) a red heart, a
// golden heart for the golden opponent and the queen of spades as a small card; and the
// pass-direction arrow.
class SeatArt {
public:
    static constexpr int kSpriteCount = 4;

    // Draws each picture pixelSize pixels across and registers it, replacing earlier
    // pictures of the same names. Returns how many it registered.
    static int PaintAll(platform::Painter& painter, platform::SpriteRegistry& sprites,
                        int pixelSize);
};
