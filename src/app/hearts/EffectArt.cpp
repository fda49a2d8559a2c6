/*
 * Draws the table effects' pictures and registers them as sprites under the EffectSprites names.
 * PaintAll opens one SpritePainter per picture size and hands it paint functions that share a
 * space 100 units across, so the same shapes serve at whatever pixel size is asked for. The
 * heart's halves reuse the whole heart's painting behind a clip, and the sparkle reuses the star's
 * glint. The total returned is what HeartsApp compares with kSpriteCount.
 */
#include "app/hearts/EffectArt.h"

#include <algorithm>
#include <array>

#include "app/hearts/SpritePainter.h"
#include "platform/core/Color.h"
#include "platform/sdl/Painter.h"
#include "table/effects/EffectSprites.h"

using platform::Color;
using platform::Painter;
using platform::Vector2;

namespace {

constexpr float kUnits = 100.0f;
constexpr Color kHeartRed{0.86f, 0.09f, 0.16f, 1.0f};
constexpr Color kHeartShine{0.98f, 0.45f, 0.50f, 1.0f};
constexpr Color kCrack{0.40f, 0.02f, 0.06f, 1.0f};
constexpr Color kMoonFace{1.0f, 0.95f, 0.74f, 1.0f};
constexpr Color kCrater{0.88f, 0.80f, 0.56f, 1.0f};
constexpr Color kHalo{1.0f, 0.96f, 0.80f, 0.18f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The crack runs down the middle, zigzagging between these points.
constexpr std::array<Vector2, 7> kCrackLine{{
    {50.0f, 20.0f},
    {55.0f, 33.0f},
    {46.0f, 46.0f},
    {54.0f, 59.0f},
    {47.0f, 71.0f},
    {52.0f, 82.0f},
    {50.0f, 93.0f},
}};
// Smaller pictures, as shares of the largest.
constexpr float kStarShare = 0.3f;
constexpr float kTrailShare = 0.65f;
constexpr float kSparkleShare = 0.22f;

// Two lobes and a point: the heart fills the 100-unit square.
void PaintHeartShape(Painter& painter, Color color) {
    // The circles span 5 to 53 and 47 to 95 across, overlapping in the middle. At y = 42 their
    // outer edges lie at about 5.8 and 94.2, just where the triangle's upper corners are, so the
    // outline runs on without a step.
    painter.FillCircle({29.0f, 36.0f}, 24.0f, color);
    painter.FillCircle({71.0f, 36.0f}, 24.0f, color);
    const std::array<Vector2, 3> point{{{5.8f, 42.0f}, {94.2f, 42.0f}, {50.0f, 94.0f}}};
    painter.FillPolygon(point, color);
}

void PaintHeart(Painter& painter) {
    PaintHeartShape(painter, kHeartRed);
    painter.FillCircle({27.0f, 30.0f}, 8.0f, kHeartShine);
}

void PaintCrack(Painter& painter) {
    for (std::size_t i = 1; i < kCrackLine.size(); ++i)
        painter.DrawLine(kCrackLine[i - 1], kCrackLine[i], 3.0f, kCrack);
}

// One half: the heart cut along the crack's middle, its broken edge darkened.
void PaintHalf(Painter& painter, bool left) {
    // Both halves paint the whole heart and crack at the same place and let the clip drop the
    // other side, so they fit together at x = 50. The clip must be cleared again, or it would cut
    // whatever is painted next.
    painter.SetClip({left ? 0.0f : 50.0f, 0.0f}, {50.0f, kUnits});
    PaintHeart(painter);
    PaintCrack(painter);
    painter.ClearClip();
}

void PaintMoon(Painter& painter) {
    // From the outside in, as later circles cover earlier ones: the two faint halos overlap within
    // radius 44, which makes the glow denser near the face.
    painter.FillCircle({50.0f, 50.0f}, 50.0f, kHalo);
    painter.FillCircle({50.0f, 50.0f}, 44.0f, kHalo);
    painter.FillCircle({50.0f, 50.0f}, 38.0f, kMoonFace);
    painter.FillCircle({38.0f, 40.0f}, 8.0f, kCrater);
    painter.FillCircle({60.0f, 62.0f}, 10.0f, kCrater);
    painter.FillCircle({63.0f, 33.0f}, 5.0f, kCrater);
    painter.FillCircle({37.0f, 66.0f}, 4.0f, kCrater);
}

// A four-pointed glint with a round heart.
void PaintGlint(Painter& painter, Color color) {
    const std::array<Vector2, 4> upright{
        {{50.0f, 2.0f}, {58.0f, 50.0f}, {50.0f, 98.0f}, {42.0f, 50.0f}}};
    const std::array<Vector2, 4> across{
        {{2.0f, 50.0f}, {50.0f, 42.0f}, {98.0f, 50.0f}, {50.0f, 58.0f}}};
    painter.FillPolygon(upright, color);
    painter.FillPolygon(across, color);
    painter.FillCircle({50.0f, 50.0f}, 14.0f, color);
}

// A tail narrowing away from the head on its left, brightest at the head.
void PaintTrail(Painter& painter) {
    constexpr std::array<float, 3> kAlphas{0.85f, 0.5f, 0.22f};
    for (std::size_t band = 0; band < kAlphas.size(); ++band) {
        // The tail's picture is a fifth as high as it is long, so it is about 20 units tall with
        // its middle at y = 10. The bands run 0 to 34, 33 to 67 and 66 to 100, each reaching one
        // unit into the next to leave no gap. Their half heights go 9 to 6.4, 6.4 to 3.8 and 3.8
        // to 1.2.
        const float from = 33.0f * static_cast<float>(band);
        const float to = from + 34.0f;
        const float nearHalf = 9.0f - 2.6f * static_cast<float>(band);
        const float farHalf = std::max(nearHalf - 2.6f, 1.0f);
        const std::array<Vector2, 4> piece{{{from, 10.0f - nearHalf},
                                            {to, 10.0f - farHalf},
                                            {to, 10.0f + farHalf},
                                            {from, 10.0f + nearHalf}}};
        painter.FillPolygon(piece, {1.0f, 1.0f, 1.0f, kAlphas[band]});
    }
}

void PaintSparkle(Painter& painter) {
    painter.DrawText("\u2660", 74.0f, kWhite, {50.0f, 52.0f});
    PaintGlint(painter, {1.0f, 1.0f, 1.0f, 0.55f});
}

// Rounds to the nearest pixel and never gives less than 1: for 460 pixels the star is 138, the
// trail 299 and the sparkle 101.
int Scaled(int pixelSize, float share) {
    return std::max(1, static_cast<int>(static_cast<float>(pixelSize) * share + 0.5f));
}

}  // namespace

int EffectArt::PaintAll(Painter& painter, platform::SpriteRegistry& sprites, int pixelSize) {
    SpritePainter large(painter, sprites, pixelSize, pixelSize, kUnits);
    large.Add(EffectSprites::kHeart, PaintHeart);
    large.Add(EffectSprites::kHeartLeftHalf, [](Painter& p) { PaintHalf(p, true); });
    large.Add(EffectSprites::kHeartRightHalf, [](Painter& p) { PaintHalf(p, false); });
    large.Add(EffectSprites::kMoon, PaintMoon);
    const int star = Scaled(pixelSize, kStarShare);
    SpritePainter head(painter, sprites, star, star, kUnits);
    head.Add(EffectSprites::kShootingStar, [](Painter& p) { PaintGlint(p, kWhite); });
    // Five times as long as it is high.
    const int trail = Scaled(pixelSize, kTrailShare);
    SpritePainter tail(painter, sprites, trail, std::max(1, trail / 5), kUnits);
    tail.Add(EffectSprites::kStarTrail, PaintTrail);
    const int sparkle = Scaled(pixelSize, kSparkleShare);
    SpritePainter spades(painter, sprites, sparkle, sparkle, kUnits);
    spades.Add(EffectSprites::kSpadeSparkle, PaintSparkle);
    return large.registered() + head.registered() + tail.registered() + spades.registered();
}
