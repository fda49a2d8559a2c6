#pragma once

#include <string>

#include "cards/Rank.h"
#include "cards/Suit.h"

struct CardFaceOptions;

namespace platform {
class Painter;
class SpriteRegistry;
}  // namespace platform

// The card pictures, drawn when the game starts and registered as sprites: 52 faces
// (a white rounded card, rank and suit in the top-left and, upside down, bottom-right
// corners, a large suit in the middle; hearts and diamonds red, clubs and spades black,
// or with the four-colour deck clubs green and diamonds blue; taller corners with the
// large index), one back per table location deck, each in its own colour and pattern,
// the winner's highlight and the shadow. Pictures are drawn at the pixel size they are
// shown at, so the renderer never scales them.
class CardArt {
public:
    // Cards are drawn in a space this many units across; they are 1.4 times as tall.
    static constexpr float kUnitsWide = 100.0f;
    static constexpr float kAspect = 1.4f;
    static constexpr int kBackCount = 7;
    // The glow round a trick's winning card, and the soft shadow under every card.
    static constexpr const char* kHighlightSprite = "Card Highlight";
    static constexpr const char* kShadowSprite = "Card Shadow";

    // "card_" + the suit's name in lower case + "_" + the rank number, "1" for the ace
    // and the rank value + 2 otherwise: "card_spades_12" is the queen of spades.
    static std::string FaceSpriteName(Suit suit, Rank rank);
    // "Deck - 1" ... "Deck - 7".
    static std::string BackSpriteName(int deck);
    // What the corners show: "A", "2" ... "10", "J", "Q", "K".
    static const char* RankLabel(Rank rank);

    // Draws every face (as `faces` asks) and back at pixelWidth (and 1.4 times that
    // tall) and registers them, replacing earlier pictures of the same names. Returns
    // how many it registered.
    static int PaintAll(platform::Painter& painter, platform::SpriteRegistry& sprites,
                        int pixelWidth, const CardFaceOptions& faces);
    // One picture, in card units (kUnitsWide across), on the painter's current target.
    static void PaintFace(platform::Painter& painter, Suit suit, Rank rank,
                          const CardFaceOptions& faces);
    // deck in 1 ... kBackCount; others are drawn as deck 1.
    static void PaintBack(platform::Painter& painter, int deck);
    // A golden ring along the card's edge, clear inside: it is drawn over the face.
    static void PaintHighlight(platform::Painter& painter);
    // A black card shape; the table sets its alpha.
    static void PaintShadow(platform::Painter& painter);
    // Faces, backs, the highlight and the shadow.
    static constexpr int kSpriteCount = 52 + kBackCount + 2;
};
