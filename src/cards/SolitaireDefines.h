#pragma once

#include "cards/CardColor.h"
#include "cards/Rank.h"
#include "cards/Suit.h"

// The card index scheme of the stored deck orders: suit * 13 + rank, 0 to 51.
class SolitaireDefines {
public:
    static constexpr int CardsPerSuit = 13;
    static constexpr int CardCount = 52;

    static int CardIndexFromSuitAndRank(Suit suit, Rank rank);
    // Spades for an index outside 0 to 51.
    static Suit SuitFromCardIndex(int index);
    // Two (value 0) for an index outside 0 to 51.
    static Rank RankFromCardIndex(int index);
    // Black for clubs and spades, red otherwise.
    static CardColor CardColorFromSuit(Suit suit);
    // The colour of SuitFromCardIndex, so black for an index outside 0 to 51.
    static CardColor CardColorFromCardIndex(int index);
};
