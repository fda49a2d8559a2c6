#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace platform {

class SequenceTweener;

// A handle to a sequence made by Tweens::NewSequence(): tweens placed on one timeline
// that plays as a single tween. A tween put in a sequence leaves the top level (it has
// no clock of its own any more); it must not have started, and its delay, loops and
// duration must be set before it joins, since its place and length are fixed then. Build
// the whole sequence in the frame it is made: parts added once it has started are
// refused with an error.
//   Tweens::NewSequence().Append(riseTween).Join(fadeTween).AppendInterval(0.3f)
//       .AppendCallback(done);
class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    // At the current end of the sequence.
    TweenSequence& Append(const Tween& tween);
    // At the start of the part placed last (the start when there is none).
    TweenSequence& Join(const Tween& tween);
    // At `time` seconds from the start of the sequence.
    TweenSequence& Insert(float time, const Tween& tween);
    // Lengthens the sequence by `seconds` of nothing.
    TweenSequence& AppendInterval(float seconds);
    // Runs `callback` when the sequence reaches its current end.
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float time, std::function<void()> callback);

private:
    friend class Tweens;
    explicit TweenSequence(const Tween& tween) : Tween(tween) {}

    // Null, with an error logged, when parts can no longer be added.
    SequenceTweener* Editable() const;
    void Place(float time, const Tween& tween);
    void PlaceCallback(float time, std::function<void()> callback);
};

}  // namespace platform
