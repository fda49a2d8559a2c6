#pragma once

#include <string_view>
#include <utility>

#include "services/UtilityEnum.h"

// Which end of a list of cards a play or save action takes. Each action reads it its
// own way (see the action), and the trees are authored against those readings.
enum class RankRange : int {
    Highest = 0,
    Lowest = 1,
};

template <>
struct EnumNames<RankRange> {
    static constexpr std::pair<RankRange, std::string_view> entries[] = {
        {RankRange::Highest, "Highest"},
        {RankRange::Lowest, "Lowest"},
    };
};
