#pragma once

#include <string>

#include "ai/conditions/HeartsAIConditionTask.h"

// Whether the targeted opponent is winning the trick in play.
class OpponentIsGoingToWinTrick final : public HeartsAIConditionTask {
private:
    bool Check() override;
};
