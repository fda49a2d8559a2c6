#pragma once

#include "engine/events/IEventInfo.h"

// Views of the table layer; the engine only passes them along.
class UICard;
class UICardDropArea;

// A card view the human tapped, dragged or confirmed, and where it is headed.
struct CardSelectionInfo : IEventInfo {
    UICard* SelectedCard = nullptr;
    UICardDropArea* TargetDropArea = nullptr;
};
