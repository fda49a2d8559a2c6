#pragma once

#include "platform/core/Vector2.h"

namespace platform {

// The one pointer (mouse and touch alike) and the back key, as the input backend writes
// them (EventSystem::Current().input()) before each Tick or from an earlier Input hook.
// The event system reads them at the start of each frame and clears the latched flags.
struct PointerInput {
    // Screen point: pixels from the window's lower-left corner, y up.
    Vector2 position{};
    // Held down now.
    bool pressed = false;
    // A press began since the previous frame (set on button or finger down, so a press
    // released before the next frame is still seen).
    bool pressBegan = false;
    // The back key (Escape, the Android back key) went down since the previous frame.
    bool backKeyWentDown = false;
};

}  // namespace platform
