/*
 * Runs the whole life of a one-text flyout as a coroutine: tweens are started and left running
 * while timed waits space out the phases. The object lives 0.3 + 1.5 + 0.3 = 2.1 s.
 */
#include "table/flyouts/OneTextFlyout.h"

#include "platform/core/SequenceWaits.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAxis.h"
#include "platform/tween/UiTweens.h"

using platform::TransformTweens;
using platform::TweenAxis;

platform::Sequence OneTextFlyout::HandleFlyout(std::optional<platform::Vector3> finalPosition) {
    group().SetAlpha(0.0f);
    platform::UiTweens::Fade(group(), 1.0f, kFadeTime);
    // The punch outlasts the fade-in: it ends 1.5 s in, 0.3 s before the fade-out begins at 1.8 s.
    PunchAppear(kTotalTime);
    co_await platform::Seconds(kFadeTime);
    if (finalPosition)
        MoveTo(*finalPosition, kMainPhaseTime);
    co_await platform::Seconds(kMainPhaseTime);
    platform::UiTweens::Fade(group(), 0.0f, kFadeTime);
    co_await platform::Seconds(kFinalPhaseTime);
    DetachAndDestroy();
}

void OneTextFlyout::PunchAppear(float duration) {
    TransformTweens::PunchScale(transform(), transform().localScale() * kPunchShare, duration, 1,
                                0.2f);
}

// Depth is left alone, and the differing curves bend a diagonal path.
void OneTextFlyout::MoveTo(platform::Vector3 finalPosition, float duration) {
    TransformTweens::Move(transform(), TweenAxis::X, finalPosition.x, duration)
        .SetEase(platform::Ease::InOutCubic);
    TransformTweens::Move(transform(), TweenAxis::Y, finalPosition.y, duration)
        .SetEase(platform::Ease::InOutQuint);
}
