#pragma once

#include <string>

#include "ai/conditions/HeartsAIConditionTask.h"

// Whether a player who has yet to play to the trick has failed to follow its led suit
// earlier in the hand: that player will throw what it likes on the trick, penalty cards
// most likely.
class APlayerStillToPlayHasShownVoidInTheLedSuit final : public HeartsAIConditionTask {
public:
    std::string Description() const override;

private:
    bool Check() override;
};
