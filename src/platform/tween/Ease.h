#pragma once

namespace platform {

// Easing curves of a tween's progress.
enum class Ease {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
    InQuart = 7,
    OutQuart = 8,
    InOutQuart = 9,
    InQuint = 10,
    OutQuint = 11,
    InOutQuint = 12,
    InSine = 13,
    OutSine = 14,
    InOutSine = 15,
    // The back curves overshoot: they leave [0, 1] on the way.
    InBack = 16,
    OutBack = 17,
    InOutBack = 18,
};

// The eased progress for a linear progress `t`, which is clamped to [0, 1]; every curve
// starts at 0 and ends at 1.
float EaseValue(Ease ease, float t);

}  // namespace platform
