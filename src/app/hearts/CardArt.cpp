/*
 * Draws the card sprites in code: faces, backs, the highlight and the shadow. PaintAll is the
 * entry that hands a paint callback for each sprite name to a SpritePainter, and the callbacks
 * lead to PaintFace, PaintBack, PaintHighlight and PaintShadow. Those work in card units, not
 * pixels, and layer their shapes from the blank card upwards, so the order of the calls decides
 * what stays visible. The tables at the top hold the sizes and colours; the card options only
 * choose among them.
 */
#include "app/hearts/CardArt.h"

#include <cctype>
#include <cmath>
#include <functional>

#include "app/hearts/SpritePainter.h"
#include "cards/Card.h"
#include "platform/core/Color.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SpriteRegistry.h"
#include "services/settings/CardFaceOptions.h"

namespace {

using platform::Color;
using platform::Painter;
using platform::Vector2;

// The height follows from the width, so the shapes measured from kCardSize move with it, while the
// sizes and places in the FaceStyle tables are fixed numbers and do not.
constexpr Vector2 kCardSize{CardArt::kUnitsWide, CardArt::kUnitsWide* CardArt::kAspect};
constexpr float kCornerRadius = 9.0f;
constexpr Color kPaper{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kEdge{0.62f, 0.62f, 0.66f, 1.0f};
constexpr Color kRedInk{0.80f, 0.06f, 0.12f, 1.0f};
constexpr Color kBlackInk{0.08f, 0.08f, 0.10f, 1.0f};
constexpr Color kGreenInk{0.04f, 0.50f, 0.18f, 1.0f};
constexpr Color kBlueInk{0.05f, 0.30f, 0.80f, 1.0f};
constexpr Color kCourtPanel{1.0f, 0.95f, 0.80f, 1.0f};
constexpr Color kGlow{1.0f, 0.80f, 0.16f, 1.0f};

// Sizes and places on a face, in card units.
struct FaceStyle {
    // The corner index.
    float labelSize;
    // "10" is two glyphs wide; a smaller size keeps it inside the index column.
    float tenSize;
    float suitSize;
    // The index column's middle, from the card's side.
    float column;
    // From the top of the rank to the top of the suit below it.
    float suitDrop;
    // The suit in the middle of a number card, and of an ace.
    float pipSize;
    float acePipSize;
    // The framed rank and suit of a court card.
    Vector2 courtTopLeft;
    Vector2 courtSize;
    float courtTextSize;
};

// Both styles centre the court frame on x = 50: 27 + 46 / 2 here, 32 + 36 / 2 in the large one.
// Changing a frame's width means moving its left side by half as much.
constexpr FaceStyle kClassicFace{.labelSize = 30.0f,
                                 .tenSize = 24.0f,
                                 .suitSize = 26.0f,
                                 .column = 15.0f,
                                 .suitDrop = 33.0f,
                                 .pipSize = 64.0f,
                                 .acePipSize = 86.0f,
                                 .courtTopLeft = {27.0f, 24.0f},
                                 .courtSize = {46.0f, 92.0f},
                                 .courtTextSize = 40.0f};
// The index as large as the strip a fan of thirteen shows of each card allows (the "10"
// only a little larger: it is as wide as the strip already); the middle shrinks to stay
// clear of it.
constexpr FaceStyle kLargeIndexFace{.labelSize = 40.0f,
                                    .tenSize = 25.0f,
                                    .suitSize = 34.0f,
                                    .column = 16.0f,
                                    .suitDrop = 42.0f,
                                    .pipSize = 44.0f,
                                    .acePipSize = 50.0f,
                                    .courtTopLeft = {32.0f, 30.0f},
                                    .courtSize = {36.0f, 80.0f},
                                    .courtTextSize = 32.0f};

// The four-colour option changes only diamonds and clubs; hearts stay red, and whatever reaches
// the default is black.
Color InkOf(Suit suit, const CardFaceOptions& faces) {
    switch (suit) {
        case Suit::Hearts:
            return kRedInk;
        case Suit::Diamonds:
            return faces.fourColourDeck ? kBlueInk : kRedInk;
        case Suit::Clubs:
            return faces.fourColourDeck ? kGreenInk : kBlackInk;
        default:
            return kBlackInk;
    }
}

bool IsCourt(Rank rank) {
    return rank == Rank::Jack || rank == Rank::Queen || rank == Rank::King;
}

// Replaces the alpha rather than scaling it. The colour comes in by value, so the caller's copy
// keeps its own.
Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

void PaintBlankCard(Painter& painter) {
    painter.FillRoundedRect(Vector2::Zero(), kCardSize, kCornerRadius, kPaper);
    painter.StrokeRoundedRect(Vector2::Zero(), kCardSize, kCornerRadius, 1.2f, kEdge);
}

// One corner index: the rank over the suit, top-left, or turned over at bottom-right.
void PaintIndex(Painter& painter, Suit suit, Rank rank, Color ink, const FaceStyle& style,
                bool bottomRight) {
    const char* label = CardArt::RankLabel(rank);
    const float labelSize = rank == Rank::Ten ? style.tenSize : style.labelSize;
    // The second index is the first turned half round: x is measured from the right side, y from
    // the bottom, and the step to the suit runs upwards. On the classic face the suit starts 3 +
    // 33 = 36 units from the top, or 36 from the bottom when turned.
    const float x = bottomRight ? kCardSize.x - style.column : style.column;
    const float rotation = bottomRight ? 180.0f : 0.0f;
    const float direction = bottomRight ? -1.0f : 1.0f;
    const float top = bottomRight ? kCardSize.y - 3.0f : 3.0f;
    painter.DrawText(label, labelSize, ink, {x, top}, {0.5f, 0.0f}, true, rotation);
    painter.DrawText(Card::SuitSymbol(suit), style.suitSize, ink,
                     {x, top + direction * style.suitDrop}, {0.5f, 0.0f}, false, rotation);
}

void PaintCourtPanel(Painter& painter, Suit suit, Rank rank, Color ink, const FaceStyle& style) {
    const Vector2 topLeft = style.courtTopLeft;
    const Vector2 size = style.courtSize;
    painter.FillRoundedRect(topLeft, size, 5.0f, kCourtPanel);
    painter.StrokeRoundedRect(topLeft, size, 5.0f, 1.6f, ink);
    // The rank in the upper half of the frame, the suit in the lower.
    const float middle = topLeft.x + size.x / 2.0f;
    // The two heights are shares of the frame: on the classic face the rank is placed at 24 + 92 *
    // 0.28, about 49.8, and the suit at 24 + 92 * 0.74, about 92.1.
    painter.DrawText(CardArt::RankLabel(rank), style.courtTextSize, ink,
                     {middle, topLeft.y + size.y * 0.28f}, {0.5f, 0.5f}, true);
    painter.DrawText(Card::SuitSymbol(suit), style.courtTextSize, ink,
                     {middle, topLeft.y + size.y * 0.74f});
}

// Repeats a shape over the back's field, on a grid of `step` units.
template <class PaintAt>
void Tile(float step, PaintAt paintAt) {
    // Runs up to one step past the right and bottom edges, so shapes that reach up or left of
    // their point still cover the border. The step must be above zero, or the loops never end.
    for (float y = 0.0f; y <= kCardSize.y + step; y += step) {
        for (float x = 0.0f; x <= kCardSize.x + step; x += step)
            paintAt(x, y);
    }
}

// Shapes here may run over the field and even off the card; PaintBack sets the clip that trims
// them.
void PaintBackPattern(Painter& painter, int deck, Color accent) {
    const Color faint = WithAlpha(accent, 0.35f);
    switch (deck) {
        case 1:  // a diagonal lattice
            // Each offset gives two lines, one leaning each way. Starting a card height to the
            // left lets the first kind reach the bottom-left corner, and going on a card height
            // past the right side lets the second reach the bottom-right.
            for (float offset = -kCardSize.y; offset <= kCardSize.x + kCardSize.y;
                 offset += 11.0f) {
                painter.DrawLine({offset, 0.0f}, {offset + kCardSize.y, kCardSize.y}, 1.6f, faint);
                painter.DrawLine({offset, 0.0f}, {offset - kCardSize.y, kCardSize.y}, 1.6f, faint);
            }
            break;
        case 2:  // dots
            Tile(10.0f, [&](float x, float y) { painter.FillCircle({x, y}, 2.2f, faint); });
            break;
        case 3:  // nested frames
            for (float inset = 10.0f; inset < 60.0f; inset += 8.0f) {
                painter.StrokeRoundedRect({inset, inset},
                                          kCardSize - Vector2{2.0f * inset, 2.0f * inset}, 4.0f,
                                          1.8f, faint);
            }
            break;
        case 4:  // wide stripes
            // The stripes lean one way only, so the range starts a card height to the left, where
            // the first stripe ends at the top-left corner, and stops at the right side.
            for (float offset = -kCardSize.y; offset <= kCardSize.x; offset += 16.0f)
                painter.DrawLine({offset, kCardSize.y}, {offset + kCardSize.y, 0.0f}, 6.0f, faint);
            break;
        case 5:  // a chequerboard
            Tile(10.0f, [&](float x, float y) {
                // Column plus row decides the square: (20, 20) gives 4 and is painted, (20, 10)
                // gives 3 and is left. Rounding keeps small float errors from flipping a square.
                if (static_cast<int>(std::lround(x / 10.0f + y / 10.0f)) % 2 == 0)
                    painter.FillRect({x, y}, {10.0f, 10.0f}, WithAlpha(accent, 0.22f));
            });
            break;
        case 6:  // rows of diamonds
            Tile(12.0f, [&](float x, float y) {
                // Each diamond is 8 wide and 10 high on a grid of 12, which leaves gaps of 4
                // across and 2 down.
                const Vector2 diamond[] = {
                    {x, y - 5.0f}, {x + 4.0f, y}, {x, y + 5.0f}, {x - 4.0f, y}};
                painter.FillPolygon(diamond, faint);
            });
            break;
        default:  // small suits
            Tile(16.0f, [&](float x, float y) {
                // Column plus row, modulo 4, shifts the sequence by one suit on each row: (32, 48)
                // gives 2 + 3 = 5, so suit 1. The sum is not negative, so the index stays within 0
                // to 3.
                const int index = static_cast<int>(std::lround(x / 16.0f + y / 16.0f)) % 4;
                painter.DrawText(Card::SuitSymbol(static_cast<Suit>(index)), 11.0f,
                                 WithAlpha(accent, 0.55f), {x, y});
            });
            break;
    }
}

// The base fills the field and the middle disc; the accent draws the pattern, the frame, the ring
// and the heart.
struct BackColours {
    Color base;
    Color accent;
};

// Deck n uses entry n - 1. An extra entry fails to compile, but a missing one does not, so add a
// row here whenever kBackCount grows.
constexpr BackColours kBacks[CardArt::kBackCount] = {
    {{0.68f, 0.09f, 0.14f, 1.0f}, {1.0f, 0.80f, 0.80f, 1.0f}},   // crimson
    {{0.10f, 0.20f, 0.55f, 1.0f}, {0.80f, 0.88f, 1.0f, 1.0f}},   // navy
    {{0.06f, 0.42f, 0.22f, 1.0f}, {0.82f, 1.0f, 0.85f, 1.0f}},   // forest
    {{0.40f, 0.16f, 0.55f, 1.0f}, {0.95f, 0.85f, 1.0f, 1.0f}},   // plum
    {{0.88f, 0.45f, 0.08f, 1.0f}, {0.45f, 0.18f, 0.0f, 1.0f}},   // amber
    {{0.03f, 0.48f, 0.52f, 1.0f}, {0.80f, 1.0f, 1.0f, 1.0f}},    // teal
    {{0.14f, 0.14f, 0.17f, 1.0f}, {0.90f, 0.74f, 0.32f, 1.0f}},  // charcoal and gold
};

}  // namespace

std::string CardArt::FaceSpriteName(Suit suit, Rank rank) {
    std::string name = "card_";
    // The cast to unsigned char matters because tolower is undefined for negative char values
    // other than EOF.
    for (const char letter : SuitName(suit))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // The ranks count from the two at 0 up to the ace at 12, while the names put the ace first:
    // two gives 2, king gives 11 + 2 = 13, ace gives 1.
    const int number = rank == Rank::Ace ? 1 : static_cast<int>(rank) + 2;
    return name + "_" + std::to_string(number);
}

std::string CardArt::BackSpriteName(int deck) {
    return "Deck - " + std::to_string(deck);
}

const char* CardArt::RankLabel(Rank rank) {
    static constexpr const char* kLabels[] = {"2", "3",  "4", "5", "6", "7", "8",
                                              "9", "10", "J", "Q", "K", "A"};
    // A value outside the thirteen ranks gives an empty label instead of reading past the table.
    // The labels are static, so the pointer stays valid.
    const int index = static_cast<int>(rank);
    return index >= 0 && index < 13 ? kLabels[index] : "";
}

void CardArt::PaintFace(Painter& painter, Suit suit, Rank rank, const CardFaceOptions& faces) {
    const Color ink = InkOf(suit, faces);
    const FaceStyle& style = faces.largeIndex ? kLargeIndexFace : kClassicFace;
    // The blank card is opaque and must come first, or it would cover the rest.
    PaintBlankCard(painter);
    PaintIndex(painter, suit, rank, ink, style, false);
    PaintIndex(painter, suit, rank, ink, style, true);
    if (IsCourt(rank)) {
        PaintCourtPanel(painter, suit, rank, ink, style);
        return;
    }
    const float size = rank == Rank::Ace ? style.acePipSize : style.pipSize;
    painter.DrawText(Card::SuitSymbol(suit), size, ink, {kCardSize.x / 2.0f, kCardSize.y / 2.0f});
}

void CardArt::PaintBack(Painter& painter, int deck) {
    // Must come before the table lookup: deck 0 would otherwise read entry -1. An unknown deck
    // gets both the colours and the pattern of deck 1.
    if (deck < 1 || deck > kBackCount)
        deck = 1;
    const BackColours& colours = kBacks[deck - 1];
    const Vector2 fieldTopLeft{6.0f, 6.0f};
    const Vector2 fieldSize = kCardSize - Vector2{12.0f, 12.0f};
    PaintBlankCard(painter);
    painter.FillRoundedRect(fieldTopLeft, fieldSize, 4.0f, colours.base);
    // Keeps the pattern off the white border. The clip is lifted again before the frame, whose
    // stroke runs along the clip's own edge.
    painter.SetClip(fieldTopLeft, fieldSize);
    PaintBackPattern(painter, deck, colours.accent);
    painter.ClearClip();
    painter.StrokeRoundedRect(fieldTopLeft, fieldSize, 4.0f, 1.6f, colours.accent);
    const Vector2 centre = kCardSize * 0.5f;
    // The smaller base disc covers all but the outer 2.5 units of the accent disc, leaving a ring
    // with a plain ground for the heart.
    painter.FillCircle(centre, 17.0f, colours.accent);
    painter.FillCircle(centre, 14.5f, colours.base);
    painter.DrawText(Card::SuitSymbol(Suit::Hearts), 24.0f, colours.accent, centre);
}

void CardArt::PaintHighlight(Painter& painter) {
    // Rings from the edge inwards, fading: a glow that leaves the face readable.
    constexpr int kRings = 4;
    // The insets are 1, 3, 5 and 7, with alphas 1, 0.78, 0.56 and 0.34. Strokes of 2.4 set 2 apart
    // overlap a little, so no gaps show. A sixth ring would take the alpha below zero.
    for (int ring = 0; ring < kRings; ++ring) {
        const float inset = 1.0f + 2.0f * static_cast<float>(ring);
        const Vector2 topLeft{inset, inset};
        painter.StrokeRoundedRect(topLeft, kCardSize - topLeft * 2.0f, kCornerRadius, 2.4f,
                                  WithAlpha(kGlow, 1.0f - 0.22f * static_cast<float>(ring)));
    }
}

void CardArt::PaintShadow(Painter& painter) {
    // Uses the blank card's size and corner radius, so the silhouette matches the card's outline;
    // it is fully opaque.
    painter.FillRoundedRect(Vector2::Zero(), kCardSize, kCornerRadius, {0.0f, 0.0f, 0.0f, 1.0f});
}

int CardArt::PaintAll(Painter& painter, platform::SpriteRegistry& sprites, int pixelWidth,
                      const CardFaceOptions& faces) {
    const int pixelHeight = static_cast<int>(std::lround(pixelWidth * kAspect));
    SpritePainter cards(painter, sprites, pixelWidth, pixelHeight, kUnitsWide);
    // The loops cast plain numbers to the enums, so they rely on suits numbered 0 to 3 and ranks 0
    // to 12.
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 0; rank < 13; ++rank) {
            const Suit s = static_cast<Suit>(suit);
            const Rank r = static_cast<Rank>(rank);
            // The suit and rank are copied into the callback, but the options are held by
            // reference and must outlive its use.
            cards.Add(FaceSpriteName(s, r),
                      [s, r, &faces](Painter& art) { PaintFace(art, s, r, faces); });
        }
    }
    for (int deck = 1; deck <= kBackCount; ++deck)
        cards.Add(BackSpriteName(deck), [deck](Painter& art) { PaintBack(art, deck); });
    cards.Add(kHighlightSprite, [](Painter& art) { PaintHighlight(art); });
    cards.Add(kShadowSprite, [](Painter& art) { PaintShadow(art); });
    return cards.registered();
}
