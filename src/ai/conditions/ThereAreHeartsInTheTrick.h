#pragma once

#include <string>

#include "ai/conditions/HeartsAIConditionTask.h"

// Whether a heart lies in the trick in play.
class ThereAreHeartsInTheTrick final : public HeartsAIConditionTask {
private:
    bool Check() override;
};
