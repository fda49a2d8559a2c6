#pragma once

#include <string>

#include "ai/conditions/HeartsAIConditionTask.h"

// Whether the bot's highest choosable card of the led suit beats the trick's winning card
// and no card of that suit above it is left unplayed: played, it takes the trick whoever
// is still to play.
class ICanSurelyWinTheTrick final : public HeartsAIConditionTask {
public:
    std::string Description() const override;

private:
    bool Check() override;
};
