/*
 * Gives a suit's enumerator name by switch, and an empty string for a value outside the four.
 */
#include "cards/Suit.h"

const char* SuitName(Suit suit) {
    switch (suit) {
        case Suit::Clubs:
            return "Clubs";
        case Suit::Diamonds:
            return "Diamonds";
        case Suit::Spades:
            return "Spades";
        case Suit::Hearts:
            return "Hearts";
    }
    return "";
}
