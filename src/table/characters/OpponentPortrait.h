#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The roster of bot characters, in the order the portrait draw takes them from.
enum class OpponentPortrait {
    Nadia = 0,
    Emily = 1,
    Jenny = 2,
    Cyndy = 3,
    Luke = 4,
    Scott = 5,
    Joe = 6,
    Eric = 7,
    Allyson = 8,
    Zhao = 9
};

inline constexpr std::size_t kOpponentPortraitCount = 10;

// Every portrait in the enumeration's order.
inline constexpr std::array<OpponentPortrait, kOpponentPortraitCount> kOpponentPortraits{
    OpponentPortrait::Nadia, OpponentPortrait::Emily, OpponentPortrait::Jenny,
    OpponentPortrait::Cyndy, OpponentPortrait::Luke,  OpponentPortrait::Scott,
    OpponentPortrait::Joe,   OpponentPortrait::Eric,  OpponentPortrait::Allyson,
    OpponentPortrait::Zhao};

// Whether the value names a roster entry.
constexpr bool IsOpponentPortrait(OpponentPortrait portrait) {
    const int value = static_cast<int>(portrait);
    return value >= 0 && value < static_cast<int>(kOpponentPortraitCount);
}

// The character's name as the seat shows it ("Nadia"); throws std::invalid_argument for
// a value outside the roster.
std::string_view OpponentPortraitName(OpponentPortrait portrait);
