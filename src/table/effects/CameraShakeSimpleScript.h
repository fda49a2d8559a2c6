#pragma once

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/core/SequenceHandle.h"
#include "platform/core/Vector3.h"

// Shakes its object about where it stands, for scene animations: each step moves it
// halfway towards a random offset that shrinks step by step, and at the end it is back
// where it was. Amounts are in the object's local units.
class CameraShakeSimpleScript : public platform::Component {
public:
    static constexpr float kDefaultAmount = 0.25f;
    static constexpr float kDefaultDuration = 0.1f;

    bool checkIsRunning() const { return isRunning; }
    // The default shake, unless one runs.
    void ShakeCamera();
    void ShakeCaller(float amount, float duration);

protected:
    void OnDisable() override;

private:
    platform::Sequence Shake(float amount, float duration);

    bool isRunning = false;
    platform::SequenceHandle _shake;
    platform::Vector3 _rest{};
};
