#pragma once

#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenAxis.h"

namespace platform {

// Tween shortcuts for transforms; each tween has the transform as its target, so it
// dies quietly with its object and Tweens::Kill(transform) stops it.
class TransformTweens {
public:
    // World position.
    static Tween Move(Transform& transform, Vector3 to, float duration);
    static Tween LocalMove(Transform& transform, Vector3 to, float duration);
    // One coordinate of the world or local position; the others are left free.
    static Tween Move(Transform& transform, TweenAxis axis, float to, float duration);
    static Tween LocalMove(Transform& transform, TweenAxis axis, float to, float duration);
    static Tween Scale(Transform& transform, Vector3 to, float duration);
    // Local Euler angles, in degrees.
    static Tween LocalRotate(Transform& transform, Vector3 to, float duration,
                             RotateMode mode = RotateMode::Shortest);
    // Swings the local scale by `punch` and back to where it was (see PunchTweener).
    static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);

    // The coordinate `axis` of a vector; and the vector with it replaced.
    static float Coordinate(Vector3 vector, TweenAxis axis);
    static Vector3 WithCoordinate(Vector3 vector, TweenAxis axis, float value);
};

}  // namespace platform
