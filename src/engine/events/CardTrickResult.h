#pragma once

#include <functional>

#include "engine/InsertionOrderedMap.h"
#include "engine/events/IEventInfo.h"

class BasePlayer;
class Card;

// A finished trick on its way to the winner's pile. The table calls
// TweenCallback exactly once, with LeadPlayerIndex, when the cards have landed.
struct CardTrickResult : IEventInfo {
    const BasePlayer* Winner = nullptr;
    // Every player's card, in the engine's player order.
    InsertionOrderedMap<const BasePlayer*, const Card*> CardsPlayed;
    std::function<void(int)> TweenCallback;
    int LeadPlayerIndex = -1;
};
