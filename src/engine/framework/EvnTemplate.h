#pragma once

#include <string_view>

#include "engine/framework/GameEvent.h"

// The pattern for a new scene event: a name constant and one shared instance to dispatch.
class EvnTemplate : public GameEvent {
public:
    static constexpr std::string_view EventName = "EvnTemplate";
    static const EvnTemplate notify;

    EvnTemplate() : GameEvent(std::string(EventName)) {}
};
