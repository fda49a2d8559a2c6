#pragma once

#include <optional>
#include <string_view>

#include "analytics/AnalyticEvn.h"
#include "analytics/AnalyticEvnType.h"

// The event definitions: each type's wire name and variables.
class AnalyticEvnFactory {
public:
    // A fresh event; nothing, with a warning, for a type that has no event yet.
    static std::optional<AnalyticEvn> GetEvent(AnalyticEvnType type);
    // The type's own name ("EvnHeartsGameEnd"), as the game's senders give it.
    static std::string_view TypeName(AnalyticEvnType type);
    static std::optional<AnalyticEvnType> TypeOfName(std::string_view typeName);
};
