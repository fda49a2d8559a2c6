#pragma once

#include "engine/events/IEventInfo.h"

// A view of the table layer; the engine only passes it along.
class UICardDropArea;

// A drop area the human tapped.
struct CardContainerSelectionInfo : IEventInfo {
    UICardDropArea* containerArea = nullptr;
};
