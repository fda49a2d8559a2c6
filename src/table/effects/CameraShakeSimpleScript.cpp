/*
 * Shakes the object with a sequence that nudges it towards random points around a stored rest
 * position. ShakeCamera is ignored while a shake runs, whereas ShakeCaller replaces the running
 * one. A normal end, a restart and a disable all put the object back at rest.
 */
#include "table/effects/CameraShakeSimpleScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SequenceWaits.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {

constexpr float kStepSeconds = 0.1f;
constexpr float kFollow = 0.5f;
constexpr float kEndTolerance = 0.01f;

float Unit() {
    return platform::Random::Value() * 2.0f - 1.0f;
}

}  // namespace

void CameraShakeSimpleScript::ShakeCamera() {
    if (!isRunning)
        ShakeCaller(kDefaultAmount, kDefaultDuration);
}

void CameraShakeSimpleScript::ShakeCaller(float amount, float duration) {
    if (isRunning) {
        // The old shake is stopped and undone before the rest position is read; otherwise a
        // mid-shake offset would become the new rest.
        StopSequence(_shake);
        transform().SetLocalPosition(_rest);
    }
    _rest = transform().localPosition();
    isRunning = true;
    _shake = StartSequence(Shake(amount, duration));
}

void CameraShakeSimpleScript::OnDisable() {
    // Its sequence stops with the object: it stays where it rests.
    if (!isRunning)
        return;
    isRunning = false;
    transform().SetLocalPosition(_rest);
}

platform::Sequence CameraShakeSimpleScript::Shake(float amount, float duration) {
    float remaining = duration;
    int step = 0;
    while (remaining > kEndTolerance) {
        ++step;
        // The reach is the amount divided by the step number: 0.25 gives 0.25, 0.125, then about
        // 0.083.
        const float reach = amount / static_cast<float>(step);
        const platform::Vector3 target =
            _rest + platform::Vector3{Unit() * reach, Unit() * reach, 0.0f};
        const platform::Vector3 now = transform().localPosition();
        // Only half the way is covered, so from rest a target 0.2 away moves the object 0.1.
        transform().SetLocalPosition(now + (target - now) * kFollow);
        remaining -= platform::Time::deltaTime();
        co_await platform::Seconds(kStepSeconds);
    }
    transform().SetLocalPosition(_rest);
    isRunning = false;
}
