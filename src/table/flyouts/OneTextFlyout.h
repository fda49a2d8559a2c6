#pragma once

#include <optional>

#include "platform/core/Sequence.h"
#include "platform/core/Vector3.h"
#include "table/flyouts/FlyoutObject.h"

// A flyout that fades in with a small punch, holds (travelling to its final position when
// given one), fades out and destroys itself: 0.3 s + 1.5 s + 0.3 s.
class OneTextFlyout : public FlyoutObject {
public:
    static constexpr float kTotalTime = 1.5f;
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kMainPhaseTime = 1.5f;
    static constexpr float kFinalPhaseTime = 0.3f;
    // Share of the current scale the flyout is punched by as it appears.
    static constexpr float kPunchShare = 0.05f;

protected:
    platform::Sequence HandleFlyout(std::optional<platform::Vector3> finalPosition) override;

    // Punches the scale by kPunchShare of itself over `duration`.
    void PunchAppear(float duration);
    // Travels to `finalPosition` in world space, each axis on its own curve.
    void MoveTo(platform::Vector3 finalPosition, float duration);
};
