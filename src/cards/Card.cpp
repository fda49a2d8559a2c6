#include "cards/Card.h"

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

Card::Card(Suit suit, Rank rank) : suit(suit), rank(rank) {}

bool Card::IsQueenOfSpades() const {
    return IsCard(Rank::Queen, Suit::Spades);
}

bool Card::IsCard(Rank cardRank, Suit cardSuit) const {
    return rank == cardRank && suit == cardSuit;
}

bool Card::Compare(const Card& other) const {
    return IsCard(other.rank, other.suit);
}

int Card::CompareTo(const Card* other) const {
    if (other == nullptr)
        return 0;
    if (suit != other->suit)
        return Sign(static_cast<int>(suit) - static_cast<int>(other->suit));
    return Sign(static_cast<int>(rank) - static_cast<int>(other->rank));
}

std::string Card::ToString() const {
    std::string text = SuitSymbol(suit);
    text += ' ';
    text += RankName(rank);
    return text;
}

const char* Card::SuitSymbol(Suit suit) {
    switch (suit) {
        case Suit::Clubs:
            return "\u2663";
        case Suit::Diamonds:
            return "\u2666";
        case Suit::Spades:
            return "\u2660";
        case Suit::Hearts:
            return "\u2665";
    }
    return "";
}

const char* Card::SuitSymbolExtended(Suit suit) {
    switch (suit) {
        case Suit::Clubs:
            return "\u2663 Clubs";
        case Suit::Diamonds:
            return "\u2666 Diamonds";
        case Suit::Spades:
            return "\u2660 Spades";
        case Suit::Hearts:
            return "\u2665 Hearts";
    }
    return "";
}
