#pragma once

#include "engine/events/IEventInfo.h"

class RoundDescription;

// The hand a trick turn starts in.
struct TrickTurnStartInfo : IEventInfo {
    const RoundDescription* CurrentRoundDescription = nullptr;
};
