/*
 * Schedules frames from times the caller passes in: BeginFrame moves the due time on, EndFrame
 * counts still frames, and WaitSeconds reads both, so each frame calls them in that order.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace platform {

FramePacer::FramePacer(double framesPerSecond) : _period(1.0 / framesPerSecond) {}

float FramePacer::BeginFrame(double now) {
    const double step = _started ? now - _previousStart : _period;
    _nextDue = _started ? _nextDue + _period : now + _period;
    // At 60 frames a second, with 1.0167 due, a start at 1.010 keeps it; one at 1.020 moves it to
    // 1.0367.
    if (_nextDue < now)
        _nextDue = now + _period;
    _previousStart = now;
    _started = true;
    return static_cast<float>(std::clamp(step, 0.0, static_cast<double>(kMaxStep)));
}

void FramePacer::EndFrame(bool drew, bool animating) {
    const bool loneChange = drew && !animating && idle() && !_drewLastFrame;
    if (animating || (drew && !loneChange))
        _stillFrames = 0;
    else if (!drew)
        _stillFrames = std::min(_stillFrames + 1, kStillFramesBeforeIdle);
    _drewLastFrame = drew;
}

double FramePacer::WaitSeconds(double now) const {
    const double due = idle() ? _previousStart + kIdlePeriod : _nextDue;
    return std::max(0.0, due - now);
}

}  // namespace platform
