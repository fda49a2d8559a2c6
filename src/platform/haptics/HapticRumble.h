#pragma once

#include "platform/haptics/HapticPattern.h"

namespace platform {

// How a rumble motor renders a pattern: one pulse of a strength and a length. Impacts
// grow from light to heavy; the notifications grow from success to failure; selection
// is the faintest tick and the device's own vibration the longest buzz.
struct HapticRumble {
    // In (0, 1].
    float strength = 0.0f;
    int milliseconds = 0;

    static HapticRumble For(HapticPattern pattern);
};

}  // namespace platform
