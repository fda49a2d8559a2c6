#pragma once

#include <cstddef>

#include "cards/Card.h"
#include "cards/CardList.h"

// Sorts a hand with Card::CompareTo (clubs, diamonds, spades, hearts, each from two to
// ace), keeping equal cards in their order. In place and without allocating, since the
// bots sort at every request; a hand is short enough for insertion.
inline void SortBySuitThenRank(CardList& cards) {
    for (std::size_t i = 1; i < cards.size(); ++i) {
        const Card* card = cards[i];
        std::size_t j = i;
        for (; j > 0 && card->CompareTo(cards[j - 1]) < 0; --j)
            cards[j] = cards[j - 1];
        cards[j] = card;
    }
}
