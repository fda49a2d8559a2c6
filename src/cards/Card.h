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

    // The comparisons are inline: the bots ask them for every card at every decision.
    bool IsQueenOfSpades() const { return IsCard(Rank::Queen, Suit::Spades); }
    bool IsCard(Rank cardRank, Suit cardSuit) const { return rank == cardRank && suit == cardSuit; }
    // Same suit and rank.
    bool Compare(const Card& other) const { return IsCard(other.rank, other.suit); }
    // Suit value first, then rank value: -1, 0 or 1; 0 for null. Hands sort by it.
    int CompareTo(const Card* other) const {
        if (other == nullptr)
            return 0;
        if (suit != other->suit)
            return Sign(static_cast<int>(suit) - static_cast<int>(other->suit));
        return Sign(static_cast<int>(rank) - static_cast<int>(other->rank));
    }
    // Suit symbol, a space, the rank name: "♠ Queen".
    std::string ToString() const;

    // "♣", "♦", "♠", "♥"; empty for a value outside the enumeration.
    static const char* SuitSymbol(Suit suit);
    // "♣ Clubs" ...; empty for a value outside the enumeration.
    static const char* SuitSymbolExtended(Suit suit);

    const Suit suit;
    const Rank rank;

private:
    static int Sign(int value) { return (value > 0) - (value < 0); }
};
