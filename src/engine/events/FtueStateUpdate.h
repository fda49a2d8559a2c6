#pragma once

#include <string>
#include <string_view>

#include "engine/events/IEventInfo.h"

// A tutorial panel opened (ACTIVE) or closed (DISABLED).
struct FtueStateUpdate : IEventInfo {
    static constexpr std::string_view ACTIVE = "Active";
    static constexpr std::string_view DISABLED = "Disabled";

    std::string State;
};
