#include "platform/core/SequenceRunner.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

SequenceRunner::SequenceRunner(const Component& owner, Sequence root)
    : _owner(&owner), _root(std::move(root)) {}

void SequenceRunner::Begin() {
    if (!_root._handle) {
        _finished = true;
        return;
    }
    _root._handle.promise().runner = this;
    Resume(_root._handle);
}

void SequenceRunner::Step() {
    if (_finished || _wait == Wait::None || _waitFrame == Time::frameCount())
        return;
    bool ready = false;
    switch (_wait) {
        case Wait::NextFrame:
            ready = true;
            break;
        case Wait::GameTime:
            ready = CountDown(Time::deltaTime());
            break;
        case Wait::RealTime:
            ready = CountDown(Time::unscaledDeltaTime());
            break;
        case Wait::Until:
            try {
                ready = (*_predicate)();
            } catch (...) {
                ReportException(std::current_exception());
                Finish();
                return;
            }
            break;
        case Wait::None:
            break;
    }
    if (ready)
        Resume(_leaf);
}

void SequenceRunner::Stop() {
    _stopRequested = true;
    if (!_executing)
        Finish();
}

bool SequenceRunner::WaitNextFrame(Sequence::Handle leaf) {
    Suspend(leaf, Wait::NextFrame);
    return true;
}

bool SequenceRunner::WaitTime(Sequence::Handle leaf, bool realTime, float seconds) {
    const Wait clock = realTime ? Wait::RealTime : Wait::GameTime;
    const float carry = _carryClock == clock ? _carry : 0.0f;
    const float remaining = seconds - carry;
    // Only time handed back by the previous wait can end a wait at once; a zero wait
    // still lasts a frame, so a loop of them cannot spin inside one frame.
    if (seconds > kTimeEpsilon && remaining <= kTimeEpsilon && !_stopRequested) {
        _carry = std::max(0.0f, -remaining);
        return false;
    }
    Suspend(leaf, clock);
    _remaining = remaining;
    return true;
}

bool SequenceRunner::WaitUntil(Sequence::Handle leaf, const std::function<bool()>& predicate) {
    if (!_stopRequested && predicate())
        return false;
    Suspend(leaf, Wait::Until);
    _predicate = &predicate;
    return true;
}

bool SequenceRunner::RunChild(Sequence::Handle parent, Sequence::Handle child) {
    if (_stopRequested) {
        Suspend(parent, Wait::None);
        return true;
    }
    child.promise().runner = this;
    child.promise().parent = parent;
    child.resume();
    return !child.done();
}

void SequenceRunner::Resume(Sequence::Handle coroutine) {
    _executing = true;
    _wait = Wait::None;
    coroutine.resume();
    // A finished child hands control back here; its parent continues from this loop,
    // never from inside the child, so finishing many children costs no stack.
    while (coroutine.done() && coroutine.promise().parent) {
        coroutine = coroutine.promise().parent;
        coroutine.resume();
    }
    _executing = false;
    if (coroutine.done()) {
        if (coroutine.promise().exception)
            ReportException(coroutine.promise().exception);
        Finish();
    } else if (_stopRequested) {
        Finish();
    }
}

void SequenceRunner::Suspend(Sequence::Handle leaf, Wait wait) {
    _leaf = leaf;
    _wait = _stopRequested ? Wait::None : wait;
    _waitFrame = Time::frameCount();
    _predicate = nullptr;
    _carry = 0.0f;
    _carryClock = Wait::None;
}

bool SequenceRunner::CountDown(float step) {
    _remaining -= step;
    if (_remaining > kTimeEpsilon)
        return false;
    // The overshoot can never exceed one frame, however late the wait began.
    _carry = std::clamp(-_remaining, 0.0f, step);
    _carryClock = _wait;
    return true;
}

void SequenceRunner::ReportException(std::exception_ptr exception) const {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Log::Error("Sequence on " + _owner->ToString() + " stopped by an exception: " + what);
}

void SequenceRunner::Finish() {
    if (_finished)
        return;
    _finished = true;
    _wait = Wait::None;
    _leaf = {};
    // Destroying the root destroys the children it awaits, held in its frame.
    _root.Reset();
}

}  // namespace platform
