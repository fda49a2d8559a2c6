/*
 * Names a card color by a switch; other values reach the final return.
 */
#include "cards/CardColor.h"

const char* CardColorName(CardColor color) {
    switch (color) {
        case CardColor::Red:
            return "Red";
        case CardColor::Black:
            return "Black";
    }
    return "";
}
