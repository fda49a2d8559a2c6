#pragma once

#include <cstddef>
#include <deque>

#include "cards/Card.h"

// Owns the cards of one match. Addresses stay valid for the store's life, so
// every list can hold plain pointers to them.
class CardStore {
public:
    CardStore() = default;
    CardStore(const CardStore&) = delete;
    CardStore& operator=(const CardStore&) = delete;

    // A new physical card, distinct from every other even when equal in value.
    const Card* Create(Suit suit, Rank rank);
    std::size_t Count() const { return _cards.size(); }

private:
    // A deque never moves its elements when it grows at the back.
    std::deque<Card> _cards;
};
