/*
 * Constructs each card in place, since Card cannot be copied.
 */
#include "cards/CardStore.h"

const Card* CardStore::Create(Suit suit, Rank rank) {
    return &_cards.emplace_back(suit, rank);
}
