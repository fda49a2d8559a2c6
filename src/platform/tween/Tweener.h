#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenTarget.h"

namespace platform {

class SequenceTweener;

// The running state of one tween, owned by the tween runner (a top-level tween) or by
// the sequence it was added to; game code holds a Tween handle instead. Time is a
// position: seconds since the tween was started, its delay included. Seeking to a
// position applies the value there, in either direction, so sequences and restarts can
// place their parts anywhere. The base class animates nothing: as a sequence's part it
// is an interval or a callback.
class Tweener {
public:
    // Remaining time at or below this counts as elapsed, so float steps of 0.1 s end a
    // 0.3 s tween on the 3rd frame, not the 4th.
    static constexpr float kTimeEpsilon = 1e-4f;

    Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;
    virtual ~Tweener() = default;

    TweenTarget target;
    float delay = 0.0f;
    // Of one pass; a sequence's comes from its parts.
    float duration = 0.0f;
    Ease ease = Ease::OutQuad;
    // -1: endless.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // Runs on real time, through a paused game (a top-level tween only).
    bool unscaledTime = false;
    // A kept tween stays with the runner when it ends, so it can be played again.
    bool autoKill = true;
    std::function<void()> onComplete;

    virtual float PassDuration() const { return duration; }
    bool IsEndless() const { return loops < 0; }
    // Delay plus every pass; meaningless for an endless tween.
    float Span() const;

    float position() const { return _position; }
    bool IsStarted() const { return _started; }
    bool IsAtEnd() const { return _atEnd; }
    bool IsKilled() const { return _killed; }
    // Neither killed nor at its end.
    bool IsRunning() const { return !_killed && !_atEnd; }
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }
    SequenceTweener* parent() const { return _parent; }

    // Moves to `position` and applies the value there. Crossing the end of a pass
    // forwards applies that end first (a sequence's parts there must not be skipped).
    // With `fire`, reaching the end runs onComplete once, until seeking back before it
    // or a new pass of the sequence holding it.
    // Returns whether the tween is at its end.
    bool Seek(float position, bool fire);
    // Jumps to the end and runs onComplete; an endless tween stops at the end of a
    // forward pass. Nothing when it is already at its end or killed.
    void Complete();
    // Back to the beginning, start values restored and callbacks armed again.
    virtual void Rewind();
    void Kill() { _killed = true; }

    // Whether this tween or one of its parts has `target` and is running.
    virtual bool HasRunning(const TweenTarget& target) const;
    // Kills this tween's parts that have `target` (completing them first when asked);
    // returns how many.
    virtual int KillParts(const TweenTarget& target, bool complete);

protected:
    // Called once, when the delay first runs out: read start values here.
    virtual void Begin() {}
    // Applies the value at `progress` in [0, 1] of a forward pass.
    virtual void Render(float progress, bool fire);
    // A new pass begins: parts fire again as the pass reaches them.
    virtual void RearmParts();
    void ResetPlayhead();

private:
    friend class SequenceTweener;

    void RenderPass(int pass, float progress, bool fire);
    void EnterPass(int pass);
    void FireComplete(float leftover);

    float _position = 0.0f;
    int _pass = 0;
    bool _started = false;
    bool _atEnd = false;
    // onComplete has run for the current pass through the end.
    bool _fired = false;
    bool _killed = false;
    bool _paused = false;
    SequenceTweener* _parent = nullptr;
};

}  // namespace platform
