/*
 * Composes the seat pictures from text glyphs and simple shapes in a square space 100 units wide.
 * PaintAll pairs each sprite name with a painting function and leaves rendering, registering and
 * counting to SpritePainter. Within a picture, later strokes cover earlier ones, so backgrounds
 * come first.
 */
#include "app/hearts/SeatArt.h"

#include <functional>
#include <string>

#include "app/hearts/SpritePainter.h"
#include "app/scenes/TableLayout.h"
#include "cards/Card.h"
#include "platform/core/Color.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SpriteRegistry.h"
#include "table/seats/TrickPlayerUIBuilder.h"

using platform::Color;
using platform::Painter;
using platform::Vector2;

namespace {

constexpr float kUnits = 100.0f;
constexpr Vector2 kCentre{kUnits / 2.0f, kUnits / 2.0f};
constexpr Color kHeartRed{0.86f, 0.10f, 0.16f, 1.0f};
constexpr Color kGold{0.98f, 0.76f, 0.16f, 1.0f};
constexpr Color kGoldRim{0.66f, 0.44f, 0.04f, 1.0f};
constexpr Color kPaper{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kEdge{0.55f, 0.55f, 0.60f, 1.0f};
constexpr Color kInk{0.08f, 0.08f, 0.10f, 1.0f};

// The rim is the same glyph drawn larger underneath, 104 against 88, so it shows around the face.
// With equal colours, as for the red heart, the two merge into one plain heart of the larger size.
void PaintHeart(Painter& painter, Color rim, Color face) {
    const std::string heart = Card::SuitSymbol(Suit::Hearts);
    painter.DrawText(heart, 104.0f, rim, kCentre);
    painter.DrawText(heart, 88.0f, face, kCentre);
}

void PaintQueenOfSpades(Painter& painter) {
    // The card runs from 18 to 82 across and from 4 to 96 down, which centres it on (50, 50).
    // Changing the size means moving this corner too.
    const Vector2 topLeft{18.0f, 4.0f};
    const Vector2 size{64.0f, 92.0f};
    painter.FillRoundedRect(topLeft, size, 8.0f, kPaper);
    painter.StrokeRoundedRect(topLeft, size, 8.0f, 2.0f, kEdge);
    // The letter at 30 and the suit at 68 share the card's height, one above the middle and one
    // below it.
    painter.DrawText("Q", 40.0f, kInk, {kCentre.x, 30.0f}, {0.5f, 0.5f}, true);
    painter.DrawText(Card::SuitSymbol(Suit::Spades), 40.0f, kInk, {kCentre.x, 68.0f});
}

// A fat arrow pointing right; the seat turns it towards the receiver.
void PaintArrow(Painter& painter) {
    // The shaft ends at 60, close to the head's position at 66, so that the two overlap and read
    // as one arrow.
    painter.DrawLine({10.0f, 50.0f}, {60.0f, 50.0f}, 22.0f, kPaper);
    painter.DrawText("\u25B6", 70.0f, kPaper, {66.0f, 50.0f});
}

}  // namespace

int SeatArt::PaintAll(Painter& painter, platform::SpriteRegistry& sprites, int pixelSize) {
    SpritePainter art(painter, sprites, pixelSize, pixelSize, kUnits);
    art.Add(TrickDisplaySprites::kHeart, [](Painter& p) { PaintHeart(p, kHeartRed, kHeartRed); });
    art.Add(TrickDisplaySprites::kGoldenHeart, [](Painter& p) { PaintHeart(p, kGoldRim, kGold); });
    art.Add(TrickDisplaySprites::kQueenOfSpades, [](Painter& p) { PaintQueenOfSpades(p); });
    art.Add(TableLayout::kPassArrowSprite, [](Painter& p) { PaintArrow(p); });
    // Four when every picture succeeds, which is what kSpriteCount states; a picture added above
    // needs that constant raised as well.
    return art.registered();
}
