#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/TweenRunner.h"

namespace platform {

float Tweener::Span() const {
    if (IsEndless())
        return std::numeric_limits<float>::infinity();
    return delay + PassDuration() * static_cast<float>(loops);
}

bool Tweener::Seek(float position, bool fire) {
    const bool backwards = position < _position;
    _position = position;
    if (position < delay - kTimeEpsilon) {
        // Only a rewind has values to restore; before its start a tween touches nothing.
        if (_started && backwards)
            RenderPass(0, 0.0f, false);
        EnterPass(0);
        _atEnd = false;
        _fired = false;
        return false;
    }
    if (!_started) {
        _started = true;
        Begin();
    }
    const float pass = PassDuration();
    const float local = std::max(0.0f, position - delay);
    const bool ended = !IsEndless() && local >= Span() - delay - kTimeEpsilon;
    int index = 0;
    float progress = 1.0f;
    if (ended) {
        index = loops - 1;
    } else if (pass > kTimeEpsilon) {
        // A position a hair short of a pass's end counts as the next pass's start.
        index = static_cast<int>(std::floor((local + kTimeEpsilon) / pass));
        progress = std::max(0.0f, local - static_cast<float>(index) * pass) / pass;
    }
    while (fire && _pass < index && !_killed) {
        RenderPass(_pass, 1.0f, fire);
        EnterPass(_pass + 1);
    }
    EnterPass(index);
    if (_killed)
        return false;
    RenderPass(index, progress, fire);
    _atEnd = ended;
    if (!ended) {
        _fired = false;
        return false;
    }
    // Reaching the end without firing (a rewind, a backward pass) leaves it armed.
    if (fire && !_fired) {
        _fired = true;
        FireComplete(local - (Span() - delay));
    }
    return true;
}

void Tweener::EnterPass(int pass) {
    if (pass == _pass)
        return;
    _pass = pass;
    RearmParts();
}

void Tweener::Complete() {
    if (!IsRunning())
        return;
    if (IsEndless())
        loops = 1;
    Seek(Span(), true);
}

void Tweener::Rewind() {
    if (_started)
        RenderPass(0, 0.0f, false);
    ResetPlayhead();
}

void Tweener::ResetPlayhead() {
    _position = 0.0f;
    _pass = 0;
    _atEnd = false;
    _fired = false;
}

bool Tweener::HasRunning(const TweenTarget& wanted) const {
    return IsRunning() && !target.IsNone() && target == wanted;
}

int Tweener::KillParts(const TweenTarget&, bool) {
    return 0;
}

void Tweener::Render(float, bool) {}

void Tweener::RearmParts() {}

void Tweener::RenderPass(int pass, float progress, bool fire) {
    // Every second pass of a back-and-forth tween runs backwards and fires nothing.
    const bool mirrored = loopType == LoopType::Yoyo && pass % 2 == 1;
    Render(mirrored ? 1.0f - progress : progress, fire && !mirrored);
}

void Tweener::FireComplete(float leftover) {
    if (!onComplete)
        return;
    // A copy: the callback may replace this tween's callback or kill it.
    const std::function<void()> callback = onComplete;
    TweenRunner::Current().RunCompletion(callback, leftover);
}

}  // namespace platform
