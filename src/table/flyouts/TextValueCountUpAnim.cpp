/*
 * Drives a text from frame to frame: starting a count stores the target and the delay, each Update
 * spends the frame's time first on the delay and then on the count, and the last step shows the
 * exact target. A nonzero finalValue is what keeps Update working, so both ways of ending a count
 * set it back to 0.
 */
#include "table/flyouts/TextValueCountUpAnim.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "services/NumberFormat.h"

void TextValueCountUpAnim::StartCountUp(int value) {
    finalValue = value;
    animTimeElapsed = 0.0f;
    _delayLeft = initialDelay;
    ShowValue(0);
    if (textField)
        textField->SetBold(false);
}

void TextValueCountUpAnim::CompleteCountUp(int value) {
    ShowValue(value);
    finalValue = 0;
}

void TextValueCountUpAnim::Update() {
    if (finalValue == 0)
        return;
    float frameTime = platform::Time::deltaTime();
    // With 0.01 s of delay left and a frame of 0.03 s, _delayLeft becomes -0.02 and 0.02 s go to
    // the count.
    if (_delayLeft > 0.0f) {
        _delayLeft -= frameTime;
        if (_delayLeft > 0.0f)
            return;
        // The part of the frame past the delay already counts.
        frameTime = -_delayLeft;
        _delayLeft = 0.0f;
    }
    animTimeElapsed += frameTime;
    const float share = animTimeElapsed / animTime;
    if (share >= 1.0f) {
        Finish();
        return;
    }
    // A target of 250 with 1 of 4 seconds gone gives 62.5 and shows 62; a target of -250 shows
    // -62.
    ShowValue(static_cast<long long>(std::trunc(static_cast<double>(share) * finalValue)));
}

void TextValueCountUpAnim::ShowValue(long long value) {
    if (textField)
        textField->SetText(Utility::FormatN0(value));
}

void TextValueCountUpAnim::Finish() {
    ShowValue(finalValue);
    finalValue = 0;
    if (!textField)
        return;
    platform::TransformTweens::PunchScale(textField->transform(), scalePunchAmount,
                                          scalePunchAnimTime, 10, 1.0f);
    textField->SetBold(true);
}
