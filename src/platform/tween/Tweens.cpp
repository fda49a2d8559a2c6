/*
 * Forwards the static calls to the running application's TweenRunner, which holds all the state;
 * new tweens pass through Add().
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <utility>

#include "platform/tween/SequenceTweener.h"
#include "platform/tween/TweenRunner.h"

namespace platform {

TweenSequence Tweens::NewSequence() {
    return TweenSequence(Add(std::make_shared<SequenceTweener>(), 0.0f));
}

void Tweens::Init() {
    TweenRunner::Current();
}

// Negative durations become 0. The handle holds a weak pointer, so it does not keep the tween
// alive, and it must be made before the move empties `tweener`.
Tween Tweens::Add(std::shared_ptr<Tweener> tweener, float duration) {
    tweener->duration = std::max(0.0f, duration);
    const Tween handle{std::weak_ptr<Tweener>(tweener)};
    TweenRunner::Current().Add(std::move(tweener));
    return handle;
}

int Tweens::Kill(const TweenTarget& target, bool complete) {
    return TweenRunner::Current().Kill(target, complete);
}

int Tweens::KillAll(bool complete) {
    return TweenRunner::Current().KillAll(complete);
}

bool Tweens::IsTweening(const TweenTarget& target) {
    return TweenRunner::Current().IsTweening(target);
}

int Tweens::PlayingCount() {
    return TweenRunner::Current().PlayingCount();
}

}  // namespace platform
