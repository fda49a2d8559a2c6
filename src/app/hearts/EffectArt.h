#pragma once

namespace platform {
class Painter;
class SpriteRegistry;
}  // namespace platform

// The pictures of the table's event effects (EffectSprites): the heart and its two
// halves split down a jagged crack, the moon with its craters and halo, the shooting
// star's head and trail, and the spade sparkle.
class EffectArt {
public:
    static constexpr int kSpriteCount = 7;
    // The canvas units the effects' largest pictures (the heart, the moon) are shown at.
    static constexpr float kShownSize = 460.0f;

    // Draws the largest pictures pixelSize pixels across, the others in proportion, and
    // registers each, replacing earlier pictures of the same names. Returns how many it
    // registered.
    static int PaintAll(platform::Painter& painter, platform::SpriteRegistry& sprites,
                        int pixelSize);
};
