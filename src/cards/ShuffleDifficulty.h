#pragma once

#include <string_view>
#include <utility>

#include "services/UtilityEnum.h"

// The difficulty band of a tournament; the match parameters and the pre-qualified deck
// store both use these values.
enum class ShuffleDifficulty : int {
    All = 0,
    Easy = 1,
    Medium = 2,
    Hard = 3,
};

template <>
struct EnumNames<ShuffleDifficulty> {
    static constexpr std::pair<ShuffleDifficulty, std::string_view> entries[] = {
        {ShuffleDifficulty::All, "All"},
        {ShuffleDifficulty::Easy, "Easy"},
        {ShuffleDifficulty::Medium, "Medium"},
        {ShuffleDifficulty::Hard, "Hard"},
    };
};

// The enumerator name ("All" ... "Hard"); empty for a value outside the enumeration.
constexpr std::string_view ShuffleDifficultyName(ShuffleDifficulty difficulty) {
    return Utility::EnumToString(difficulty);
}
