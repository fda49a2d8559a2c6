#pragma once

#include <functional>

#include "platform/core/Sequence.h"

namespace platform {

class Component;

// Drives one started sequence and the chain of children it awaits: remembers the
// innermost suspended coroutine (the leaf) and what it waits for, checks that once per
// frame and resumes it. Used by SequenceScheduler and the waits; game code holds a
// SequenceHandle instead.
class SequenceRunner {
public:
    // Remaining time at or below this counts as elapsed: float steps of 0.1 s must end
    // a 0.3 s wait on the 3rd frame, not the 4th.
    static constexpr float kTimeEpsilon = 1e-4f;

    SequenceRunner(const Component& owner, Sequence root);
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    const Component& owner() const { return *_owner; }
    bool IsFinished() const { return _finished; }
    bool IsStopRequested() const { return _stopRequested; }

    // Runs the root until its first suspension.
    void Begin();
    // Resumes the leaf when what it waits for has come, at most once per frame.
    void Step();
    // Ends the sequence. While it is executing, the end waits for its next suspension:
    // its frames are never destroyed under its feet.
    void Stop();

    // Called by the waits from await_suspend; each returns whether to suspend.
    bool WaitNextFrame(Sequence::Handle leaf);
    bool WaitTime(Sequence::Handle leaf, bool realTime, float seconds);
    bool WaitUntil(Sequence::Handle leaf, const std::function<bool()>& predicate);
    // Starts a child of `parent`; false when the child finished at once.
    bool RunChild(Sequence::Handle parent, Sequence::Handle child);

private:
    enum class Wait { None, NextFrame, GameTime, RealTime, Until };

    void Resume(Sequence::Handle coroutine);
    void Suspend(Sequence::Handle leaf, Wait wait);
    bool CountDown(float step);
    void ReportException(std::exception_ptr exception) const;
    void Finish();

    const Component* _owner;
    Sequence _root;
    Sequence::Handle _leaf;
    Wait _wait = Wait::None;
    int _waitFrame = 0;
    float _remaining = 0.0f;
    const std::function<bool()>* _predicate = nullptr;
    // Overshoot of the time wait that just ended, for the next wait of the same clock.
    float _carry = 0.0f;
    Wait _carryClock = Wait::None;
    bool _executing = false;
    bool _stopRequested = false;
    bool _finished = false;
};

}  // namespace platform
