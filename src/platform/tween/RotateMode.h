#pragma once

namespace platform {

// How a rotation tween gets from the current angles to the wanted ones.
enum class RotateMode {
    // Each axis turns at most half a turn, whichever way is shorter; it ends on an
    // angle equal to the wanted one modulo 360.
    Shortest = 0,
    // From the current angles to the given ones as written, so 0 to 270 turns three
    // quarters (the long way round) and 0 to 720 turns twice.
    Exact = 1,
};

}  // namespace platform
