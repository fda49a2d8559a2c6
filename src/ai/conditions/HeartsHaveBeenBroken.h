#pragma once

#include <string>

#include "ai/conditions/HeartsAIConditionTask.h"

// Whether a heart has been played this hand.
class HeartsHaveBeenBroken final : public HeartsAIConditionTask {
private:
    bool Check() override;
};
