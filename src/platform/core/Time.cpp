/*
 * Advances both clocks once per frame from a single real duration: a negative duration counts as
 * zero, and at time scale 0.5 a 0.02 s frame adds 0.01 s of game time.
 */
#include "platform/core/Time.h"

namespace platform {

void Time::Reset() {
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    _time = 0.0;
    _realtime = 0.0;
    _frameCount = 0;
    _timeScale = 1.0f;
}

void Time::BeginFrame(float realDeltaTime) {
    _unscaledDeltaTime = realDeltaTime < 0.0f ? 0.0f : realDeltaTime;
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _time += _deltaTime;
    _realtime += _unscaledDeltaTime;
    ++_frameCount;
}

}  // namespace platform
