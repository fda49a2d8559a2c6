/*
 * Stores a card's suit and rank and turns them into text. The symbols are string literals, so
 * callers may keep the returned pointers and must not free them.
 */
#include "cards/Card.h"

Card::Card(Suit suit, Rank rank) : suit(suit), rank(rank) {}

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
    // Outside the switch instead of in a default case, so compilers can still warn when a new suit
    // is not handled.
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
