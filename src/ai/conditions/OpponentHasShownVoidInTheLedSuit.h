#pragma once

#include <string>

#include "ai/conditions/HeartsAIConditionTask.h"

// Whether the targeted opponent has failed to follow the suit of the trick in play, in
// this trick or an earlier one: the trick cannot be theirs, whatever they play on it.
class OpponentHasShownVoidInTheLedSuit final : public HeartsAIConditionTask {
private:
    bool Check() override;
};
