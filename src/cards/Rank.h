#pragma once

#include <string_view>
#include <utility>

#include "services/UtilityEnum.h"

// The ace is listed first but carries the highest value: every rank comparison
// compares these values, and stored data holds them.
enum class Rank : int {
    Ace = 12,
    Two = 0,
    Three = 1,
    Four = 2,
    Five = 3,
    Six = 4,
    Seven = 5,
    Eight = 6,
    Nine = 7,
    Ten = 8,
    Jack = 9,
    Queen = 10,
    King = 11,
};

template <>
struct EnumNames<Rank> {
    static constexpr std::pair<Rank, std::string_view> entries[] = {
        {Rank::Ace, "Ace"},   {Rank::Two, "Two"}, {Rank::Three, "Three"}, {Rank::Four, "Four"},
        {Rank::Five, "Five"}, {Rank::Six, "Six"}, {Rank::Seven, "Seven"}, {Rank::Eight, "Eight"},
        {Rank::Nine, "Nine"}, {Rank::Ten, "Ten"}, {Rank::Jack, "Jack"},   {Rank::Queen, "Queen"},
        {Rank::King, "King"},
    };
};

// The enumerator name ("Two" ... "Ace"); empty for a value outside the enumeration.
constexpr std::string_view RankName(Rank rank) {
    return Utility::EnumToString(rank);
}
