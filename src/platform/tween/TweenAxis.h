#pragma once

namespace platform {

// One coordinate of a position, for tweens that move along a single axis (a flyout that
// eases across and up on different curves).
enum class TweenAxis { X = 0, Y = 1, Z = 2 };

}  // namespace platform
