#pragma once

#include <string>

#include "ai/conditions/HeartsAIConditionTask.h"

// Whether fewer cards are marked to pass than the answer needs.
class INeedMoreCardsToPass final : public HeartsAIConditionTask {
public:
    std::string Description() const override;

private:
    bool Check() override;
};
