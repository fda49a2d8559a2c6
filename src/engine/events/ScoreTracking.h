#pragma once

#include "engine/events/IEventInfo.h"

class BasePlayer;

// Penalty cards a player has just taken, or a shoot-the-moon with its score.
struct ScoreTracking : IEventInfo {
    int Amount = 0;
    const BasePlayer* Player = nullptr;
    int VantorScore = 0;
};
