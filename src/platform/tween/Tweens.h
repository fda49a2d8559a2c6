#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/ValueTweener.h"

namespace platform {

class Tweener;

// Making tweens and acting on them by target. Needs a running Application: the tweens
// move in its Tweens frame phase. Shortcuts for transforms and interface controls are
// in TransformTweens and UiTweens.
class Tweens {
public:
    // Tweens a value from what `getter` gives when the tween starts to `end` over
    // `duration` seconds. T: float, Vector2, Vector3 or Color.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return Add(std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), end),
                   duration);
    }
    static TweenSequence NewSequence();

    // Sets up the tweens of the running application now rather than on first use.
    static void Init();

    // Hands a tween to the runner: the start of every shortcut.
    static Tween Add(std::shared_ptr<Tweener> tweener, float duration);

    // Kills every tween of `target` (and the parts with it inside sequences, which go
    // on without them); with `complete` each first jumps to its end and runs its
    // callback. Returns how many were killed.
    static int Kill(const TweenTarget& target, bool complete = false);
    static int KillAll(bool complete = false);
    // A tween of `target` is playing or waiting for its delay.
    static bool IsTweening(const TweenTarget& target);
    // Top-level tweens playing or waiting for their delay.
    static int PlayingCount();
};

}  // namespace platform
