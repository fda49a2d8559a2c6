#pragma once

#include <string>

#include "ai/conditions/HeartsAIConditionTask.h"

// Completes the decision from the marks: the turn decision's answer becomes the bot's
// selection. On a trick turn that is the first card marked to pass, or else the lowest
// unmarked card.
class TryCompletePassTurnDecision final : public HeartsAIConditionTask {
private:
    bool Check() override;
};
