/*
 * Turns a rank into its English name through a switch over the enumerators.
 */
#include "cards/Rank.h"

const char* RankName(Rank rank) {
    switch (rank) {
        case Rank::Ace:
            return "Ace";
        case Rank::Two:
            return "Two";
        case Rank::Three:
            return "Three";
        case Rank::Four:
            return "Four";
        case Rank::Five:
            return "Five";
        case Rank::Six:
            return "Six";
        case Rank::Seven:
            return "Seven";
        case Rank::Eight:
            return "Eight";
        case Rank::Nine:
            return "Nine";
        case Rank::Ten:
            return "Ten";
        case Rank::Jack:
            return "Jack";
        case Rank::Queen:
            return "Queen";
        case Rank::King:
            return "King";
    }
    // Reached only by a value outside the enumeration, such as 13 cast to Rank. Without a default
    // case, compilers can warn when a new rank is not handled.
    return "";
}
