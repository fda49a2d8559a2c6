/*
 * Draws the tutorials' pictures from plain shapes and text and registers them as sprites. PaintAll
 * hands each painting function to a SpritePainter set up for that picture's size; the functions
 * work in fixed units with y growing downward, whatever the pixel size. Later shapes cover earlier
 * ones, so the order of the calls within a picture is part of the drawing.
 */
#include "app/hearts/TutorialArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/hearts/SpritePainter.h"
#include "cards/Card.h"
#include "platform/core/Color.h"
#include "platform/sdl/Painter.h"
#include "table/tutorials/TutorialSprites.h"

using platform::Color;
using platform::Painter;
using platform::Vector2;

namespace {

// The pages' pictures are 400 by 300 units; the arrow 100 by 136.
constexpr float kPageUnits = 400.0f;
constexpr float kArrowUnits = 100.0f;
constexpr Vector2 kCardSize{70.0f, 98.0f};
constexpr Color kPaper{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kEdge{0.55f, 0.55f, 0.60f, 1.0f};
constexpr Color kInk{0.08f, 0.08f, 0.10f, 1.0f};
constexpr Color kRed{0.84f, 0.08f, 0.14f, 1.0f};
constexpr Color kFelt{0.05f, 0.36f, 0.20f, 1.0f};
constexpr Color kFeltEdge{0.03f, 0.24f, 0.13f, 1.0f};
constexpr Color kGold{1.0f, 0.80f, 0.20f, 1.0f};
constexpr Color kBack{0.62f, 0.10f, 0.16f, 1.0f};
constexpr Color kMoon{1.0f, 0.95f, 0.74f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void PaintFelt(Painter& painter) {
    painter.FillRoundedRect({0.0f, 0.0f}, {kPageUnits, 300.0f}, 28.0f, kFeltEdge);
    // Inset by 8 units on every side: 400 - 16 wide and 300 - 16 high.
    painter.FillRect({8.0f, 8.0f}, {kPageUnits - 16.0f, 284.0f}, kFelt);
}

// A small card face up, its centre at `at`: the rank over the suit.
void PaintCard(Painter& painter, Vector2 at, std::string_view rank, Suit suit) {
    // From centre to corner: a card at (80, 200) starts at (45, 151).
    const Vector2 topLeft{at.x - kCardSize.x / 2.0f, at.y - kCardSize.y / 2.0f};
    painter.FillRoundedRect(topLeft, kCardSize, 8.0f, kPaper);
    painter.StrokeRoundedRect(topLeft, kCardSize, 8.0f, 2.0f, kEdge);
    const Color ink = suit == Suit::Hearts || suit == Suit::Diamonds ? kRed : kInk;
    painter.DrawText(rank, 30.0f, ink, {at.x, at.y - 20.0f}, {0.5f, 0.5f}, true);
    painter.DrawText(Card::SuitSymbol(suit), 34.0f, ink, {at.x, at.y + 20.0f});
}

void PaintCardBack(Painter& painter, Vector2 at) {
    const Vector2 topLeft{at.x - kCardSize.x / 2.0f, at.y - kCardSize.y / 2.0f};
    painter.FillRoundedRect(topLeft, kCardSize, 8.0f, kPaper);
    // Leaves a paper border 6 units wide around a coloured field of 58 by 86.
    painter.FillRoundedRect({topLeft.x + 6.0f, topLeft.y + 6.0f},
                            {kCardSize.x - 12.0f, kCardSize.y - 12.0f}, 5.0f, kBack);
}

// An arrow from `from` to `to` with its head at `to`.
void PaintArrowLine(Painter& painter, Vector2 from, Vector2 to, Color color) {
    painter.DrawLine(from, to, 10.0f, color);
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // At least 1, so that equal ends do not divide by zero; the head then shrinks to a point.
    const float length = std::max(1.0f, std::hypot(dx, dy));
    const Vector2 along{dx / length * 24.0f, dy / length * 24.0f};
    // The direction turned by a quarter and shortened to 0.7 of 24, so the head reaches 16.8 units
    // to each side of the line.
    const Vector2 across{-along.y * 0.7f, along.x * 0.7f};
    // The tip lies 14.4 units beyond `to` and the base 24 behind it, so the head hides the line's
    // blunt end. Leave that room when choosing `to`.
    const std::array<Vector2, 3> head{{{to.x + along.x * 0.6f, to.y + along.y * 0.6f},
                                       {to.x - along.x + across.x, to.y - along.y + across.y},
                                       {to.x - along.x - across.x, to.y - along.y - across.y}}};
    painter.FillPolygon(head, color);
}

void PaintPassing(Painter& painter) {
    PaintFelt(painter);
    PaintCard(painter, {80.0f, 200.0f}, "Q", Suit::Spades);
    PaintCard(painter, {130.0f, 185.0f}, "A", Suit::Hearts);
    PaintCard(painter, {180.0f, 200.0f}, "K", Suit::Hearts);
    // Centres at x 300, 326 and 352: the backs overlap, and the last one ends at 387, inside the
    // page's 400.
    for (int card = 0; card < 3; ++card)
        PaintCardBack(painter, {300.0f + 26.0f * static_cast<float>(card), 80.0f});
    PaintArrowLine(painter, {215.0f, 160.0f}, {275.0f, 120.0f}, kGold);
}

void PaintTricks(Painter& painter) {
    PaintFelt(painter);
    PaintCard(painter, {200.0f, 225.0f}, "7", Suit::Clubs);
    // The gold frame and the symbol above it are placed by hand around this centre: the frame,
    // from (70, 96) and 80 by 108 in size, leaves 5 units on each side. Move the king and they
    // must move too.
    PaintCard(painter, {110.0f, 150.0f}, "K", Suit::Clubs);
    PaintCard(painter, {200.0f, 75.0f}, "2", Suit::Clubs);
    // Off the suit led, so it could not win the trick whatever its rank.
    PaintCard(painter, {290.0f, 150.0f}, "9", Suit::Diamonds);
    // The king, highest of the suit led, takes it.
    painter.StrokeRoundedRect({70.0f, 96.0f}, {80.0f, 108.0f}, 10.0f, 5.0f, kGold);
    painter.DrawText("\u2655", 40.0f, kGold, {110.0f, 72.0f});
}

void PaintScoring(Painter& painter) {
    PaintFelt(painter);
    PaintCardBack(painter, {330.0f, 80.0f});
    PaintCardBack(painter, {350.0f, 90.0f});
    PaintCard(painter, {80.0f, 210.0f}, "Q", Suit::Spades);
    PaintCard(painter, {150.0f, 210.0f}, "5", Suit::Hearts);
    // Ends at x 295, the left edge of the nearer back (330 - 35). The head runs on over that back,
    // so the arrow has to be painted after it.
    PaintArrowLine(painter, {190.0f, 175.0f}, {295.0f, 110.0f}, kGold);
    painter.DrawText("\u2665", 56.0f, kRed, {250.0f, 230.0f});
    painter.DrawText("+", 60.0f, kGold, {300.0f, 220.0f}, {0.5f, 0.5f}, true);
}

void PaintBonuses(Painter& painter) {
    PaintFelt(painter);
    painter.FillCircle({90.0f, 110.0f}, 56.0f, kMoon);
    // Two darker spots, painted over the moon's disc.
    painter.FillCircle({76.0f, 96.0f}, 11.0f, {0.88f, 0.80f, 0.56f, 1.0f});
    painter.FillCircle({108.0f, 128.0f}, 14.0f, {0.88f, 0.80f, 0.56f, 1.0f});
    // The clock.
    painter.FillCircle({210.0f, 190.0f}, 62.0f, kWhite);
    // Discs of shrinking size make the rim: ink of radius 54 under white of radius 48 leaves a
    // ring 6 units wide. In another order the larger disc would cover the smaller.
    painter.FillCircle({210.0f, 190.0f}, 54.0f, kInk);
    painter.FillCircle({210.0f, 190.0f}, 48.0f, kWhite);
    // The long hand points straight up, 38 units; the short one points right and slightly down,
    // about 30 units.
    painter.DrawLine({210.0f, 190.0f}, {210.0f, 152.0f}, 7.0f, kInk);
    painter.DrawLine({210.0f, 190.0f}, {238.0f, 200.0f}, 7.0f, kInk);
    // A gold medal.
    painter.DrawLine({320.0f, 40.0f}, {320.0f, 110.0f}, 16.0f, kRed);
    // The medal covers the ribbon's lower end: its top is at 130 - 44 = 86, while the ribbon runs
    // down to 110.
    painter.FillCircle({320.0f, 130.0f}, 44.0f, {0.66f, 0.44f, 0.04f, 1.0f});
    painter.FillCircle({320.0f, 130.0f}, 37.0f, kGold);
    painter.DrawText("1", 44.0f, {0.66f, 0.44f, 0.04f, 1.0f}, {320.0f, 130.0f}, {0.5f, 0.5f}, true);
}

// A fat arrow pointing down, drawn white for its tint.
void PaintPointer(Painter& painter) {
    // The shaft is centred on x 50 and ends at 80, ten units below the head's base at 70, so no
    // gap can show between them.
    painter.FillRect({32.0f, 0.0f}, {36.0f, 80.0f}, kWhite);
    const std::array<Vector2, 3> head{{{2.0f, 70.0f}, {98.0f, 70.0f}, {50.0f, 134.0f}}};
    painter.FillPolygon(head, kWhite);
}

}  // namespace

int TutorialArt::PaintAll(Painter& painter, platform::SpriteRegistry& sprites, int pageWidth,
                          int arrowWidth) {
    // Multiplies before dividing, as 3 / 4 alone would be 0 in integers: a width of 400 gives a
    // height of 300. The arrow's height below works the same way, 50 giving 68.
    SpritePainter pages(painter, sprites, pageWidth, pageWidth * 3 / 4, kPageUnits);
    pages.Add(TutorialSprites::kPassing, PaintPassing);
    pages.Add(TutorialSprites::kTricks, PaintTricks);
    pages.Add(TutorialSprites::kScoring, PaintScoring);
    pages.Add(TutorialSprites::kBonuses, PaintBonuses);
    SpritePainter arrow(painter, sprites, arrowWidth, arrowWidth * 136 / 100, kArrowUnits);
    arrow.Add(TutorialSprites::kArrow, PaintPointer);
    return pages.registered() + arrow.registered();
}
