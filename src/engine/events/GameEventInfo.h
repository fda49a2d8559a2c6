#pragma once

#include <vector>

#include "engine/events/IEventInfo.h"

class BasePlayer;

// The game's players and the zero-based hand an event is about.
struct GameEventInfo : IEventInfo {
    std::vector<const BasePlayer*> Players;
    int CurrentRound = 0;
};
