#pragma once

#include <string>

#include "ai/conditions/HeartsAIConditionTask.h"

// Whether the bot has stepped past the end of its passing plan.
class CheckHaveRunOutOfPassStrategies final : public HeartsAIConditionTask {
public:
    std::string Description() const override;

private:
    bool Check() override;
};
