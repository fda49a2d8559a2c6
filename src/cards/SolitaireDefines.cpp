#include "cards/SolitaireDefines.h"

namespace {

// Negative indices are as invalid as 52 and beyond; C++ division would
// otherwise turn them into suit 0 or a negative suit.
bool IsCardIndex(int index) {
    return index >= 0 && index < SolitaireDefines::CardCount;
}

}  // namespace

int SolitaireDefines::CardIndexFromSuitAndRank(Suit suit, Rank rank) {
    return static_cast<int>(rank) + static_cast<int>(suit) * CardsPerSuit;
}

Suit SolitaireDefines::SuitFromCardIndex(int index) {
    return IsCardIndex(index) ? static_cast<Suit>(index / CardsPerSuit) : Suit::Spades;
}

Rank SolitaireDefines::RankFromCardIndex(int index) {
    return IsCardIndex(index) ? static_cast<Rank>(index % CardsPerSuit) : Rank::Two;
}

CardColor SolitaireDefines::CardColorFromSuit(Suit suit) {
    return (suit == Suit::Clubs || suit == Suit::Spades) ? CardColor::Black : CardColor::Red;
}

CardColor SolitaireDefines::CardColorFromCardIndex(int index) {
    return CardColorFromSuit(SuitFromCardIndex(index));
}
