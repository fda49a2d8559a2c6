#pragma once

#include "platform/core/ObjectRef.h"
#include "platform/core/Vector2.h"
#include "platform/ui/CameraView.h"

namespace platform {

class GameObject;

// What a pointer handler is told. Positions are screen points (pixels from the window's
// lower-left corner, y up).
struct PointerEventData {
    Vector2 position{};
    // Movement since the previous frame.
    Vector2 delta{};
    // Where the current press began.
    Vector2 pressPosition{};
    // A drag has begun and the press has not ended yet.
    bool dragging = false;
    // The topmost raycast target's object under the pointer, or null.
    GameObject* hovered = nullptr;
    // The view of the canvas that was hit (or the main view): converts `position` into
    // canvas space.
    CameraView view{};
};

}  // namespace platform
