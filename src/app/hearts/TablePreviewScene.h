#pragma once

#include <cstdint>

#include "platform/core/Vector2.h"

// The table preview shown until the match flow exists: a felt table, the human's 13
// cards of a seeded deal fanned along the bottom (tap to raise or lower one, drag to
// carry it), and the three other hands as backs at the left, top and right.
class TablePreviewScene {
public:
    static constexpr const char* kSceneName = "TablePreview";
    // A face-up card's size in canvas units; opponents' backs are drawn smaller.
    static constexpr platform::Vector2 kCardSize{180.0f, 252.0f};
    static constexpr float kOpponentScale = 0.55f;

    // Registers the scene's builder for the deal of `seed`.
    static void Register(std::uint32_t seed);
    // The back every hand shows for a seed: "Deck - 1" ... "Deck - 7".
    static int DeckForSeed(std::uint32_t seed);
};
