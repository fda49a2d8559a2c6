#pragma once

#include <cstddef>

#include "cards/Card.h"
#include "cards/CardList.h"

// Sorts a hand with Card::CompareTo (clubs, diamonds, spades, hearts, each from two to
// ace), keeping equal cards in their order. In place and without allocating, since the
// bots sort at every request; a hand is short enough for insertion.
inline void SortBySuitThenRank(CardList& cards) {
    // CompareTo's order as one number per card (ranks run below 16), so each step of the
    // insertion is one comparison.
    const auto key = [](const Card* card) {
        return static_cast<int>(card->suit) * 16 + static_cast<int>(card->rank);
    };
    for (std::size_t i = 1; i < cards.size(); ++i) {
        const Card* card = cards[i];
        const int cardKey = key(card);
        std::size_t j = i;
        for (; j > 0 && cardKey < key(cards[j - 1]); --j)
            cards[j] = cards[j - 1];
        cards[j] = card;
    }
}
