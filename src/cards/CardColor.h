#pragma once

#include <string_view>
#include <utility>

#include "services/UtilityEnum.h"

enum class CardColor : int {
    Red = 0,
    Black = 1,
};

template <>
struct EnumNames<CardColor> {
    static constexpr std::pair<CardColor, std::string_view> entries[] = {
        {CardColor::Red, "Red"},
        {CardColor::Black, "Black"},
    };
};

// The enumerator name ("Red", "Black"); empty for a value outside the enumeration.
constexpr std::string_view CardColorName(CardColor color) {
    return Utility::EnumToString(color);
}
