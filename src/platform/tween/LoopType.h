#pragma once

namespace platform {

// How a looping tween starts its next pass.
enum class LoopType {
    // From the start again.
    Restart = 0,
    // Back and forth: every second pass runs backwards.
    Yoyo = 1,
};

}  // namespace platform
