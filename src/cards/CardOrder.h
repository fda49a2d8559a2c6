#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "cards/Card.h"
#include "cards/CardList.h"

// CompareTo's order as one number per card: suit × 16 + rank (ranks run below 16).
constexpr int CardOrderKey(Suit suit, Rank rank) {
    return static_cast<int>(suit) * 16 + static_cast<int>(rank);
}

// The card's bit in a 64-bit set of cards, at its order key; 0 for a suit or rank
// outside the enumerations, which no set then holds.
constexpr std::uint64_t CardBit(Suit suit, Rank rank) {
    const int suitValue = static_cast<int>(suit);
    const int rankValue = static_cast<int>(rank);
    if (suitValue < 0 || suitValue > 3 || rankValue < 0 || rankValue > 15)
        return 0;
    return std::uint64_t{1} << CardOrderKey(suit, rank);
}

// Distinct cards (a hand from one deck) sort by setting each card's bit and reading the
// set back in order: no comparison for the processor to guess. False, with `cards`
// untouched, when two cards are equal or one lies outside the enumerations.
inline bool SortDistinctBySuitThenRank(CardList& cards) {
    // Only the places of set bits are written and read back: no need to clear the rest.
    std::array<const Card*, 64> byKey;
    std::uint64_t keys = 0;
    for (const Card* card : cards) {
        const std::uint64_t bit = CardBit(card->suit, card->rank);
        if (bit == 0 || (keys & bit) != 0)
            return false;
        keys |= bit;
        byKey[static_cast<std::size_t>(std::countr_zero(bit))] = card;
    }
    std::size_t next = 0;
    for (; keys != 0; keys &= keys - 1)
        cards[next++] = byKey[static_cast<std::size_t>(std::countr_zero(keys))];
    return true;
}

// Sorts a hand with Card::CompareTo (clubs, diamonds, spades, hearts, each from two to
// ace), keeping equal cards in their order. In place and without allocating, since the
// bots sort at every request; with equal cards a hand is still short enough for insertion.
inline void SortBySuitThenRank(CardList& cards) {
    // One number per card, so each step is one comparison.
    const auto key = [](const Card* card) { return CardOrderKey(card->suit, card->rank); };
    // Lists sorted before come back in order: one pass, every guess right, tells.
    if (std::is_sorted(cards.begin(), cards.end(),
                       [&key](const Card* left, const Card* right) { return key(left) < key(right); }))
        return;
    if (SortDistinctBySuitThenRank(cards))
        return;
    for (std::size_t i = 1; i < cards.size(); ++i) {
        const Card* card = cards[i];
        const int cardKey = key(card);
        std::size_t j = i;
        for (; j > 0 && cardKey < key(cards[j - 1]); --j)
            cards[j] = cards[j - 1];
        cards[j] = card;
    }
}
