#pragma once

#include "engine/InsertionOrderedMap.h"
#include "engine/events/IEventInfo.h"

class BasePlayer;

// Who passes to whom in this hand, giver to receiver, in the players' order.
struct PassTurnInfo : IEventInfo {
    InsertionOrderedMap<const BasePlayer*, const BasePlayer*> ExchangesFromTo;
};
