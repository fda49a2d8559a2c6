#pragma once

namespace platform {
class Painter;
class SpriteRegistry;
}  // namespace platform

// The tutorials' pictures (TutorialSprites): the pointing arrow, and one picture per
// how-to-play page: three cards passed along an arrow, a trick taken by the highest card
// of the suit led, hearts and the queen flying to an opponent, and the moon, the clock
// and a medal for the bonuses.
class TutorialArt {
public:
    static constexpr int kSpriteCount = 5;
    // The canvas units the pages' pictures are shown across (they are 4 by 3).
    static constexpr float kShownWidth = 760.0f;
    static constexpr float kArrowShownWidth = 110.0f;

    // Draws the pages' pictures pageWidth pixels across and the arrow arrowWidth, and
    // registers each, replacing earlier pictures of the same names. Returns how many it
    // registered.
    static int PaintAll(platform::Painter& painter, platform::SpriteRegistry& sprites,
                        int pageWidth, int arrowWidth);
};
