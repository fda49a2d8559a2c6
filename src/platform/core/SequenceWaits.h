#pragma once

#include <functional>

#include "platform/core/Sequence.h"

namespace platform {

// What a sequence can wait for. A wait that starts in a frame is first checked in the
// next frame. Time waits hand back the time they overshot, so chained waits stay on
// schedule: with 0.1 s frames, Seconds(0.25) twice ends on the 5th frame, not the 6th.

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle waiting);
    void await_resume() const noexcept {}
};

// Resumes once `seconds` of game time (Time::deltaTime, scaled) have passed.
struct Seconds {
    explicit Seconds(float duration) : seconds(duration) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle waiting);
    void await_resume() const noexcept {}

    float seconds;
};

// Resumes once `seconds` of real time (Time::unscaledDeltaTime) have passed; runs on
// while the time scale is 0.
struct RealSeconds {
    explicit RealSeconds(float duration) : seconds(duration) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle waiting);
    void await_resume() const noexcept {}

    float seconds;
};

// Continues at once when the predicate already holds, otherwise checks it once per
// frame and resumes in the first frame it holds.
class Until {
public:
    explicit Until(std::function<bool()> predicate) : _predicate(std::move(predicate)) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Sequence::Handle waiting);
    void await_resume() const noexcept {}

private:
    std::function<bool()> _predicate;
};

}  // namespace platform
