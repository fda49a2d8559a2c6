/*
 * Passes calls on a handle to the tweener behind it, which it holds weakly. Each call locks the
 * pointer first, and an empty or expired one turns setters and controls into no-ops and gives
 * queries a default answer. Play and Restart also tell the current TweenRunner when they set a
 * tween going again.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweener.h"

namespace platform {

Tween& Tween::SetDelay(float seconds) {
    if (auto tweener = Lock())
        tweener->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto tweener = Lock())
        tweener->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto tweener = Lock()) {
        // Any negative count becomes -1: -3 gives -1, 0 gives 1 and 3 stays 3.
        tweener->loops = loops < 0 ? -1 : std::max(1, loops);
        tweener->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (auto tweener = Lock())
        tweener->unscaledTime = unscaled;
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
    if (auto tweener = Lock())
        tweener->target = target;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto tweener = Lock())
        tweener->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto tweener = Lock())
        tweener->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsValid() const {
    const auto tweener = Lock();
    return tweener != nullptr && !tweener->IsKilled() && !tweener->target.IsMissing();
}

bool Tween::IsPlaying() const {
    const auto tweener = Lock();
    // IsValid comes first because it also rules out a null tweener before the calls that follow.
    return IsValid() && tweener->IsRunning() && !tweener->IsPaused();
}

bool Tween::IsComplete() const {
    const auto tweener = Lock();
    return IsValid() && tweener->IsAtEnd();
}

float Tween::Duration() const {
    const auto tweener = Lock();
    return tweener != nullptr ? tweener->Span() : 0.0f;
}

void Tween::Kill(bool complete) {
    const auto tweener = Lock();
    if (tweener == nullptr || tweener->IsKilled())
        return;
    // With its target gone the end values have nowhere to go, so the tween is killed without
    // completing.
    if (complete && !tweener->target.IsMissing())
        tweener->Complete();
    tweener->Kill();
}

void Tween::Complete() {
    const auto tweener = Lock();
    if (tweener == nullptr || tweener->target.IsMissing())
        return;
    tweener->Complete();
}

void Tween::Pause() {
    if (auto tweener = Lock())
        tweener->SetPaused(true);
}

void Tween::Play() {
    const auto tweener = Lock();
    if (tweener == nullptr || tweener->parent() != nullptr)
        return;
    // Tested before the pause, so a tween paused at its end starts over instead of resuming there.
    if (tweener->IsAtEnd()) {
        Restart();
        return;
    }
    if (tweener->IsPaused()) {
        tweener->SetPaused(false);
        TweenRunner::Current().Restarted(*tweener);
    }
}

void Tween::Restart() {
    const auto tweener = Lock();
    if (tweener == nullptr || tweener->parent() != nullptr || !IsValid())
        return;
    // Rewinding comes first, so the runner is told only once the tween is back at its start.
    tweener->Rewind();
    tweener->SetPaused(false);
    TweenRunner::Current().Restarted(*tweener);
}

Until Tween::WaitForCompletion() const {
    // Captures the weak pointer and not the handle, so the wait outlives the handle without
    // keeping the tween alive.
    return Until([tweener = _tweener] {
        const auto alive = tweener.lock();
        return alive == nullptr || !alive->IsRunning() || alive->target.IsMissing();
    });
}

}  // namespace platform
