/*
 * Turns linear progress into eased progress, one formula per curve. EaseValue clamps its input
 * first, then hands the power curves to In, Out and InOut with their exponent and works out the
 * sine and back curves in place. Nothing is stored between calls, so they may come in any order.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve overshoots by the same share of its half as the others do.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

float In(float t, int power) {
    return std::pow(t, static_cast<float>(power));
}

float Out(float t, int power) {
    return 1.0f - std::pow(1.0f - t, static_cast<float>(power));
}

// The halves meet at 0.5. With power 2, t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1 -
// 0.25 / 2 = 0.875.
float InOut(float t, int power) {
    if (t < 0.5f)
        return std::pow(2.0f, static_cast<float>(power - 1)) * In(t, power);
    return 1.0f - std::pow(2.0f - 2.0f * t, static_cast<float>(power)) / 2.0f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return In(t, 2);
        case Ease::OutQuad:
            return Out(t, 2);
        case Ease::InOutQuad:
            return InOut(t, 2);
        case Ease::InCubic:
            return In(t, 3);
        case Ease::OutCubic:
            return Out(t, 3);
        case Ease::InOutCubic:
            return InOut(t, 3);
        case Ease::InQuart:
            return In(t, 4);
        case Ease::OutQuart:
            return Out(t, 4);
        case Ease::InOutQuart:
            return InOut(t, 4);
        case Ease::InQuint:
            return In(t, 5);
        case Ease::OutQuint:
            return Out(t, 5);
        case Ease::InOutQuint:
            return InOut(t, 5);
        case Ease::InSine:
            return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0f);
        case Ease::InOutSine:
            return (1.0f - std::cos(pi * t)) / 2.0f;
        case Ease::InBack:
            // Negative until t is about 0.63, where the bracket changes sign; t = 0.5 gives about
            // -0.088.
            return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        case Ease::OutBack: {
            // With u running from -1 to 0 this is InBack turned around: t = 0.5 gives about 1.088.
            const float u = t - 1.0f;
            return 1.0f + u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot);
        }
        case Ease::InOutBack: {
            constexpr float c = kBackInOutOvershoot;
            const float u = 2.0f * t;
            if (u < 1.0f)
                return u * u * ((c + 1.0f) * u - c) / 2.0f;
            // Here v runs from -1 to 0; at -1 the bracket is -1, so the result is (-1 + 2) / 2 =
            // 0.5, where the first half ends.
            const float v = u - 2.0f;
            return (v * v * ((c + 1.0f) * v + c) + 2.0f) / 2.0f;
        }
    }
    // Only a value outside the enumeration gets here, and it is eased linearly.
    return t;
}

}  // namespace platform
