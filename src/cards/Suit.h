#pragma once

#include <string_view>
#include <utility>

#include "services/UtilityEnum.h"

// The value orders cards (clubs lowest) and indexes the card tables.
enum class Suit : int {
    Clubs = 0,
    Diamonds = 1,
    Spades = 2,
    Hearts = 3,
};

template <>
struct EnumNames<Suit> {
    static constexpr std::pair<Suit, std::string_view> entries[] = {
        {Suit::Clubs, "Clubs"},
        {Suit::Diamonds, "Diamonds"},
        {Suit::Spades, "Spades"},
        {Suit::Hearts, "Hearts"},
    };
};

// The enumerator name ("Clubs" ...); empty for a value outside the enumeration.
constexpr std::string_view SuitName(Suit suit) {
    return Utility::EnumToString(suit);
}
