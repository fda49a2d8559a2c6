#pragma once

#include "engine/events/IEventInfo.h"

// A view of the table layer; the engine only passes it along.
class UICard;

// Two card views that trade places.
struct CardSwapInfo : IEventInfo {
    UICard* CardA = nullptr;
    UICard* CardB = nullptr;
};
