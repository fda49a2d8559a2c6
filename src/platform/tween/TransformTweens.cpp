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

Tween TransformTweens::Scale(Transform& transform, Vector3 to, float duration) {
    return Tweens::To<Vector3>([&transform] { return transform.localScale(); },
                               [&transform](Vector3 value) { transform.SetLocalScale(value); }, to,
                               duration)
        .SetTarget(transform);
}

Tween TransformTweens::LocalRotate(Transform& transform, Vector3 to, float duration,
                                   RotateMode mode) {
    auto tweener = std::make_shared<RotationTweener>(
        [&transform] { return transform.localEulerAngles(); },
        [&transform](Vector3 value) { transform.SetLocalEulerAngles(value); }, to, mode);
    return Tweens::Add(std::move(tweener), duration).SetTarget(transform);
}

Tween TransformTweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                                  float elasticity) {
    auto tweener = std::make_shared<PunchTweener>(
        [&transform] { return transform.localScale(); },
        [&transform](Vector3 value) { transform.SetLocalScale(value); }, punch, vibrato,
        elasticity);
    return Tweens::Add(std::move(tweener), duration).SetTarget(transform);
}

}  // namespace platform
