#pragma once

#include "platform/ui/DrawList.h"

namespace platform {

// Walks the root canvases of the open scenes (by sorting order, then creation order) and
// lists what they show: each active object's enabled graphics in component order, then
// its children in sibling order. Fully transparent graphics, and texts with no string,
// are left out.
DrawList BuildDrawList();
}  // namespace platform
