#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "cards/Suit.h"

// One stored deck order: card indices (suit * 13 + rank, see SolitaireDefines), top
// first. The suit exchanges give variations of the same difficulty, since swapping
// suits of a colour keeps the shape of every hand.
class PrequalifiedDeck {
public:
    // No order: what a store that cannot be used hands out.
    PrequalifiedDeck() = default;
    explicit PrequalifiedDeck(std::vector<std::uint8_t> order);

    bool IsEmpty() const { return prequalifiedDeckOrder.empty(); }

    // Clubs with hearts and spades with diamonds.
    void SuitExchange_RedBlack();
    // Diamonds with hearts.
    void SuitExchange_Red();
    // Clubs with spades.
    void SuitExchange_Black();

    // For the tooling that builds the store: the bytes, in order, to a new (replacing)
    // file, or at the end of a file (created when missing). False, with an error line,
    // when the file cannot be written.
    bool WriteOut_New(const std::filesystem::path& fileName) const;
    bool WriteOut_Append(const std::filesystem::path& fileName) const;

    std::vector<std::uint8_t> prequalifiedDeckOrder;

private:
    // A byte outside 0..51 reads as the lowest spade, as the index scheme defines.
    void SwapSuits(Suit x, Suit y);
};
