#pragma once

#include <string>

#include "ai/conditions/HeartsAIConditionTask.h"

// Whether the targeted opponent is the human player.
class OpponentIsHuman final : public HeartsAIConditionTask {
private:
    bool Check() override;
};
