#pragma once

#include "engine/events/IEventInfo.h"

// Views of the table layer; the engine only passes them along.
class UICardDropArea;
class UICard;

// A card view was let go over a drop area.
struct CardDroppedInContainerEvent : IEventInfo {
    UICardDropArea* CardContainer = nullptr;
    UICard* uiCard = nullptr;
};
