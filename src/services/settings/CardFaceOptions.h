#pragma once

// How the card faces are painted, for players who find the classic faces hard to read.
struct CardFaceOptions {
    // Clubs green and diamonds blue, so that no two suits share a colour.
    bool fourColourDeck = false;
    // Taller corner indices, for small screens and tired eyes.
    bool largeIndex = false;

    bool operator==(const CardFaceOptions&) const = default;
};
