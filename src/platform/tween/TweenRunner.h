#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tweener.h"

namespace platform {

// Owns the top-level tweens of the running application and moves them in the frame's
// Tweens phase; Tweens and the handles reach it through Current().
// A tween added (or restarted) during a frame first moves in the next one, except one
// created by another tween's on-complete callback while tweens move: it starts at once
// with the time the finished tween did not use, on the same clock, so a chain of short
// tweens ends on the right frame.
class TweenRunner {
public:
    // The running application's runner, created with its frame hook on first use; it
    // goes away with the application. Throws std::logic_error when none runs.
    static TweenRunner& Current();

    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void Add(std::shared_ptr<Tweener> tweener);
    // Hands a top-level tween over to a sequence; null when it is not one of ours.
    std::shared_ptr<Tweener> Release(const Tweener& tweener);
    // The tween starts again from this frame, as if just added.
    void Restarted(const Tweener& tweener);

    // Advances every playing tween by its clock's frame time.
    void Step();
    // Kills every tween of `target`, and parts of sequences with it; returns how many.
    int Kill(const TweenTarget& target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const TweenTarget& target) const;
    // Top-level tweens playing or waiting for their delay.
    int PlayingCount() const;

    // Runs an on-complete callback; tweens it creates while tweens move start with
    // `leftover` seconds already behind them. An exception it throws is logged, and the
    // other tweens go on.
    void RunCompletion(const std::function<void()>& callback, float leftover);

private:
    struct Entry {
        std::shared_ptr<Tweener> tweener;
        int startFrame = 0;
        float carry = 0.0f;
        bool carryUnscaled = false;
    };

    static bool IsPlaying(const Tweener& tweener);
    Entry* Find(const Tweener& tweener);
    void Stamp(Entry& entry) const;
    void Compact();

    std::vector<Entry> _entries;
    bool _stepping = false;
    bool _steppingUnscaled = false;
    // Leftover time of the completion running now, for the tweens it creates.
    float _carry = 0.0f;
    bool _carryUnscaled = false;
};

}  // namespace platform
