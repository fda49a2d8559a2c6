/*
 * Pops a flyout in, holds it, then moves and fades it at the same time before removing it; the
 * tweens overlap the waits, so the whole life is 0.6 + 0.4 = 1 s.
 */
#include "table/flyouts/ShowAndScoreFlyout.h"

#include "platform/core/SequenceWaits.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAxis.h"
#include "platform/tween/UiTweens.h"

platform::Sequence ShowAndScoreFlyout::HandleFlyout(
    std::optional<platform::Vector3> finalPosition) {
    group().SetAlpha(0.0f);
    platform::UiTweens::Fade(group(), 1.0f, kFadeInTime);
    PunchAppear(kPunchTime);
    platform::TransformTweens::LocalMove(transform(), platform::TweenAxis::Y,
                                         transform().localPosition().y + kRise, kFadeInTime)
        .SetEase(platform::Ease::InOutQuint);
    // Counted from the start, so it includes the 0.2 s fade and rise, which are over before MoveTo
    // begins.
    co_await platform::Seconds(kHoldTime);
    if (finalPosition)
        MoveTo(*finalPosition, kLeaveTime);
    platform::UiTweens::Fade(group(), 0.0f, kLeaveTime);
    co_await platform::Seconds(kLeaveTime);
    DetachAndDestroy();
}
