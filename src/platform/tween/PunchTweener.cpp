/*
 * Pushes a value away from its start and back in fading half sine waves. Begin stores the start,
 * and Render adds to it the share of the punch that Swing gives, so Begin has to run first.
 */
#include "platform/tween/PunchTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

PunchTweener::PunchTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                           Vector3 punch, int vibrato, float elasticity)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _punch(punch),
      _vibrato(std::max(1, vibrato)),
      _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

float PunchTweener::Swing(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f)
        return 0.0f;
    // Swing k of n peaks at (n - k) / n of the punch, every second one on the far side.
    const float swings = static_cast<float>(vibrato);
    const float k = std::floor(t * swings);
    const float amplitude = (swings - k) / swings;
    // With 4 swings, elasticity 0.5 and t = 0.375: k = 1, amplitude 0.75, wave 1, far side, so the
    // result is -0.375.
    const float wave = std::sin(std::numbers::pi_v<float> * (t * swings - k));
    const bool farSide = static_cast<int>(k) % 2 == 1;
    return amplitude * wave * (farSide ? -elasticity : 1.0f);
}

void PunchTweener::Begin() {
    _start = _getter();
}

void PunchTweener::Render(float progress, bool) {
    // Writes the stored start itself, so no rounding in the curve can leave a remainder.
    if (progress >= 1.0f) {
        _setter(_start);
        return;
    }
    _setter(_start + _punch * Swing(EaseValue(ease, progress), _vibrato, _elasticity));
}

}  // namespace platform
