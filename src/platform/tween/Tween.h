#pragma once

#include <functional>
#include <memory>

#include "platform/core/SequenceWaits.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenTarget.h"

namespace platform {

class Tweener;

// A handle to a tween made by Tweens or a shortcut. A new tween plays by itself from the
// next frame (see TweenRunner for the exception of chains); it reads its start value
// when its delay runs out. By default it eases out quadratically, runs once on game
// time and is dropped when it ends or is killed, after which the handle does nothing
// and reports it inactive. Setters return the handle, for chaining:
//   TransformTweens::Move(card, to, 0.3f).SetEase(Ease::InQuad).OnComplete(landed);
class Tween {
public:
    Tween() = default;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // `loops` passes (-1: endless, 0 counts as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time instead of game time: keeps running while the game is paused. Only a
    // top-level tween has its own clock; a sequence's parts follow the sequence.
    Tween& SetUnscaledTime(bool unscaled = true);
    Tween& SetTarget(TweenTarget target);
    // A kept tween is not dropped at its end: it can be played or restarted again.
    Tween& SetAutoKill(bool autoKill);
    // Replaces the callback that runs when the tween reaches its end (not when killed).
    Tween& OnComplete(std::function<void()> callback);

    // Refers to a tween that still exists (running, paused, or kept at its end).
    bool IsValid() const;
    // Exists, is not at its end and not paused: playing or waiting for its delay.
    bool IsPlaying() const;
    // A kept tween that has reached its end.
    bool IsComplete() const;
    // Delay and every pass, in seconds; infinite when endless, 0 for an empty handle.
    float Duration() const;

    // Stops the tween where it is; with `complete`, first as Complete() does.
    void Kill(bool complete = false);
    // Jumps to the end values now and runs the on-complete callback (an endless tween
    // ends after a forward pass).
    void Complete();
    void Pause();
    // Resumes a paused tween; a kept tween at its end plays again from the beginning.
    void Play();
    // Back to the start values and playing from the beginning, delay included.
    void Restart();

    // For sequences: `co_await tween.WaitForCompletion();` resumes once the tween has
    // ended or been killed (an empty handle resumes at once). Tweens move after the
    // sequences of a frame, so the sequence resumes in the frame after the end; chain
    // tweens with OnComplete or a TweenSequence where the frame matters.
    Until WaitForCompletion() const;

protected:
    explicit Tween(std::weak_ptr<Tweener> tweener) : _tweener(std::move(tweener)) {}
    std::shared_ptr<Tweener> Lock() const { return _tweener.lock(); }

private:
    friend class Tweens;
    friend class TweenSequence;

    std::weak_ptr<Tweener> _tweener;
};

}  // namespace platform
