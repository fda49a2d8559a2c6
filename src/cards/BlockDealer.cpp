/*
 * Splits a deck into equal hands by copying card pointers; the deck itself is left unchanged.
 */
#include "cards/BlockDealer.h"

#include <cstddef>

std::vector<CardList> BlockDealer::Deal(const CardList& deck, int playerCount) {
    std::vector<CardList> hands;
    if (playerCount < 1)
        return hands;
    const auto players = static_cast<std::size_t>(playerCount);
    // Rounds down: 52 cards for 5 players give 10 each and leave 2; with fewer cards than players
    // every hand is empty.
    const std::size_t handSize = deck.size() / players;
    for (std::size_t k = 0; k < players; ++k) {
        const auto first = deck.begin() + static_cast<std::ptrdiff_t>(k * handSize);
        hands.emplace_back(first, first + static_cast<std::ptrdiff_t>(handSize));
    }
    return hands;
}
