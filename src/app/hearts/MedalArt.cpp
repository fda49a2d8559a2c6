/*
 * Paints each medal as two concentric discs, with a place number on top where there is a place.
 * PaintAll hands one callback per picture to a SpritePainter, which renders and registers it, so
 * all coordinates here are in units and independent of the pixel size.
 */
#include "app/hearts/MedalArt.h"

#include <array>
#include <string>

#include "app/hearts/SpritePainter.h"
#include "app/scenes/MedalSprites.h"
#include "platform/core/Color.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SpriteRegistry.h"

using platform::Color;
using platform::Painter;
using platform::Vector2;

namespace {

// Medals are drawn in a space this many units across.
constexpr float kUnits = 100.0f;
constexpr Vector2 kCentre{kUnits / 2.0f, kUnits / 2.0f};
// Around a centre of 50 this spans 2 to 98, leaving a margin of 2 units on each side.
constexpr float kRadius = 48.0f;
constexpr float kRim = 6.0f;
constexpr float kNumberSize = 52.0f;
constexpr Color kNumberInk{0.15f, 0.12f, 0.10f, 1.0f};
constexpr Color kEmptyRing{0.70f, 0.68f, 0.64f, 1.0f};
constexpr Color kEmptyFill{0.93f, 0.91f, 0.87f, 1.0f};

// The table of these below is matched to MedalSprites::kPlaces by index, so both must keep the
// same order.
struct MedalColours {
    Color rim;
    Color face;
};

// First to fourth place.
constexpr std::array<MedalColours, MedalSprites::kPlaces.size()> kPlaceColours{{
    {{0.72f, 0.52f, 0.08f, 1.0f}, {0.98f, 0.80f, 0.24f, 1.0f}},
    {{0.52f, 0.54f, 0.58f, 1.0f}, {0.84f, 0.86f, 0.89f, 1.0f}},
    {{0.52f, 0.30f, 0.14f, 1.0f}, {0.82f, 0.55f, 0.32f, 1.0f}},
    {{0.26f, 0.32f, 0.40f, 1.0f}, {0.52f, 0.60f, 0.70f, 1.0f}},
}};

// The rim is what the smaller face leaves uncovered: radius 48 under radius 42 shows a ring 6
// units wide. The face must therefore be painted second.
void PaintDisc(Painter& painter, Color rim, Color face) {
    painter.FillCircle(kCentre, kRadius, rim);
    painter.FillCircle(kCentre, kRadius - kRim, face);
}

}  // namespace

int MedalArt::PaintAll(Painter& painter, platform::SpriteRegistry& sprites, int pixelSize) {
    SpritePainter medals(painter, sprites, pixelSize, pixelSize, kUnits);
    for (std::size_t place = 0; place < kPlaceColours.size(); ++place) {
        const MedalColours colours = kPlaceColours[place];
        const std::string number = std::to_string(place + 1);
        // Colours and number are captured by value, so the callback does not depend on the loop's
        // locals.
        medals.Add(MedalSprites::kPlaces[place], [colours, number](Painter& art) {
            PaintDisc(art, colours.rim, colours.face);
            art.DrawText(number, kNumberSize, kNumberInk, kCentre, {0.5f, 0.5f}, true);
        });
    }
    medals.Add(MedalSprites::kNoPlace,
               [](Painter& art) { PaintDisc(art, kEmptyRing, kEmptyFill); });
    // This is one more than the number of places when every picture succeeds, and less when some
    // could not be painted.
    return medals.registered();
}
