/*
 * Builds tweens that read and write one property of a transform through a pair of lambdas, and
 * sets the transform as their target. Plain values go through Tweens::To, while rotations and
 * punches make their own tweener and pass it to Tweens::Add. The lambdas hold the transform by
 * reference, so they must not run once it is destroyed; the target is what lets its loss be
 * noticed.
 */
#include "platform/tween/TransformTweens.h"

#include <memory>

#include "platform/tween/PunchTweener.h"
#include "platform/tween/RotationTweener.h"
#include "platform/tween/Tweens.h"

namespace platform {

Tween TransformTweens::Move(Transform& transform, Vector3 to, float duration) {
    return Tweens::To<Vector3>([&transform] { return transform.position(); },
                               [&transform](Vector3 value) { transform.SetPosition(value); }, to,
                               duration)
        .SetTarget(transform);
}

Tween TransformTweens::LocalMove(Transform& transform, Vector3 to, float duration) {
    return Tweens::To<Vector3>([&transform] { return transform.localPosition(); },
                               [&transform](Vector3 value) { transform.SetLocalPosition(value); },
                               to, duration)
        .SetTarget(transform);
}

Tween TransformTweens::Move(Transform& transform, TweenAxis axis, float to, float duration) {
    return Tweens::To<float>(
               [&transform, axis] { return Coordinate(transform.position(), axis); },
               [&transform, axis](float value) {
                   // Reads the position afresh on every write, so a tween on X and another on Y
                   // can run together without undoing each other.
                   transform.SetPosition(WithCoordinate(transform.position(), axis, value));
               },
               to, duration)
        .SetTarget(transform);
}

Tween TransformTweens::LocalMove(Transform& transform, TweenAxis axis, float to, float duration) {
    return Tweens::To<float>(
               [&transform, axis] { return Coordinate(transform.localPosition(), axis); },
               [&transform, axis](float value) {
                   // Works on the local position in both the read and the write; mixing in the
                   // world position would shift a child of a moved parent.
                   transform.SetLocalPosition(
                       WithCoordinate(transform.localPosition(), axis, value));
               },
               to, duration)
        .SetTarget(transform);
}

Tween TransformTweens::Scale(Transform& transform, Vector3 to, float duration) {
    return Tweens::To<Vector3>([&transform] { return transform.localScale(); },
                               [&transform](Vector3 value) { transform.SetLocalScale(value); }, to,
                               duration)
        .SetTarget(transform);
}

Tween TransformTweens::LocalRotate(Transform& transform, Vector3 to, float duration,
                                   RotateMode mode) {
    // The end is passed on as given, and RotationTweener::EndFrom settles it from the start
    // angles. From 350 to 10, Shortest ends at 370 after 20 degrees, while Exact turns back
    // through 340.
    auto tweener = std::make_shared<RotationTweener>(
        [&transform] { return transform.localEulerAngles(); },
        [&transform](Vector3 value) { transform.SetLocalEulerAngles(value); }, to, mode);
    return Tweens::Add(std::move(tweener), duration).SetTarget(transform);
}

Tween TransformTweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                                  float elasticity) {
    // The punch is an offset and not an end value: a scale of 1 with punch 0.2 and the default
    // settings peaks near 1.2, then near 0.82. PunchTweener itself limits vibrato and elasticity
    // to their ranges.
    auto tweener = std::make_shared<PunchTweener>(
        [&transform] { return transform.localScale(); },
        [&transform](Vector3 value) { transform.SetLocalScale(value); }, punch, vibrato,
        elasticity);
    return Tweens::Add(std::move(tweener), duration).SetTarget(transform);
}

float TransformTweens::Coordinate(Vector3 vector, TweenAxis axis) {
    switch (axis) {
        case TweenAxis::X:
            return vector.x;
        case TweenAxis::Y:
            return vector.y;
        case TweenAxis::Z:
            return vector.z;
    }
    // A value outside the enumeration reads x here, whereas WithCoordinate then changes nothing.
    return vector.x;
}

// The vector is a copy, so the caller's stays as it was: (1, 2, 3) with Y and 5 returns (1, 5, 3).
Vector3 TransformTweens::WithCoordinate(Vector3 vector, TweenAxis axis, float value) {
    switch (axis) {
        case TweenAxis::X:
            vector.x = value;
            break;
        case TweenAxis::Y:
            vector.y = value;
            break;
        case TweenAxis::Z:
            vector.z = value;
            break;
    }
    return vector;
}

}  // namespace platform
