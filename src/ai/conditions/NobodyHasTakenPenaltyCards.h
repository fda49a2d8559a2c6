#pragma once

#include <string>

#include "ai/conditions/HeartsAIConditionTask.h"

// Whether no discard pile of the hand holds a heart or the queen of spades yet: whoever
// takes the first one becomes the only player who can still shoot the moon.
class NobodyHasTakenPenaltyCards final : public HeartsAIConditionTask {
private:
    bool Check() override;
};
