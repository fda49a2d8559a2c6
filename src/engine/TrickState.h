#pragma once

#include <string_view>
#include <utility>

#include "services/UtilityEnum.h"

// How far the trick in play has got, as the bots' conditions read it.
enum class TrickState : int {
    Opening = 0,
    InTheMiddleOf = 1,
    Closing = 2,
};

template <>
struct EnumNames<TrickState> {
    static constexpr std::pair<TrickState, std::string_view> entries[] = {
        {TrickState::Opening, "Opening"},
        {TrickState::InTheMiddleOf, "InTheMiddleOf"},
        {TrickState::Closing, "Closing"},
    };
};
