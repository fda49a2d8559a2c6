#pragma once

#include <string>

#include "ai/conditions/HeartsAIConditionTask.h"

// Whether the bot itself is the only player who has taken penalty cards this hand.
class ICanShootToTheMoon final : public HeartsAIConditionTask {
private:
    bool Check() override;
};
