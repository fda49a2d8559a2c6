#pragma once

#include <string>

#include "ai/conditions/HeartsAIConditionTask.h"

// Whether the queen of spades lies in the trick in play.
class TheQueenOfSpadesIsInTheTrick final : public HeartsAIConditionTask {
private:
    bool Check() override;
};
