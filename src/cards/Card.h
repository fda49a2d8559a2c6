#pragma once

#include <string>

#include "cards/Rank.h"
#include "cards/Suit.h"

// One physical card. Hands, piles and selections hold pointers to the same
// objects that were dealt, so identity is pointer identity; the functions below
// are the explicit value comparisons. Cards live in a CardStore and never copy.
class Card {
public:
    Card(Suit suit, Rank rank);
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    bool IsQueenOfSpades() const;
    bool IsCard(Rank cardRank, Suit cardSuit) const;
    // Same suit and rank.
    bool Compare(const Card& other) const;
    // Suit value first, then rank value: -1, 0 or 1; 0 for null. Hands sort by it.
    int CompareTo(const Card* other) const;
    // Suit symbol, a space, the rank name: "♠ Queen".
    std::string ToString() const;

    // "♣", "♦", "♠", "♥"; empty for a value outside the enumeration.
    static const char* SuitSymbol(Suit suit);
    // "♣ Clubs" ...; empty for a value outside the enumeration.
    static const char* SuitSymbolExtended(Suit suit);

    const Suit suit;
    const Rank rank;
};
