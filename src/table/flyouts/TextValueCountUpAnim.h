#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Text.h"

// Counts a text up from 0 to a value: after initialDelay it shows the share of the value
// that animTime has reached (rounded toward zero, with thousands separators), then the
// value itself in bold with a punch of its scale.
class TextValueCountUpAnim : public platform::Component {
public:
    platform::ObjectRef<platform::Text> textField;
    float initialDelay = 1.0f;
    float animTime = 4.0f;
    platform::Vector3 scalePunchAmount{0.35f, 0.35f, 0.35f};
    float scalePunchAnimTime = 0.2f;
    // The value being counted to; 0 when no count runs.
    int finalValue = 0;
    // Seconds counted since the delay ran out; -1 until the first count starts.
    float animTimeElapsed = -1.0f;

    // Shows "0" in the normal style and counts to `value`; 0 counts nothing.
    void StartCountUp(int value);
    // Shows `value` now and stops counting.
    void CompleteCountUp(int value);

protected:
    void Update() override;

private:
    void ShowValue(long long value);
    void Finish();

    float _delayLeft = 0.0f;
};
