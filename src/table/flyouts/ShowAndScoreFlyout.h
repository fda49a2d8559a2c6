#pragma once

#include <optional>

#include "platform/core/Sequence.h"
#include "platform/core/Vector3.h"
#include "table/flyouts/TwoTextFlyout.h"

// A quicker two-text flyout for a score earned by a place: it pops in rising a little,
// then travels to its final position (when given) while it fades out: 0.2 s + 0.6 s + 0.4 s.
class ShowAndScoreFlyout : public TwoTextFlyout {
public:
    static constexpr float kFadeInTime = 0.2f;
    static constexpr float kPunchTime = 1.0f;
    static constexpr float kRise = 5.0f;
    static constexpr float kHoldTime = 0.6f;
    static constexpr float kLeaveTime = 0.4f;

protected:
    platform::Sequence HandleFlyout(std::optional<platform::Vector3> finalPosition) override;
};
