#pragma once

#include <string>

#include "ai/conditions/HeartsAIConditionTask.h"

// Whether the targeted opponent has put a card into the trick in play: from then on a
// penalty card given to the trick can no longer reach that opponent through a higher card.
class OpponentHasPlayedInTheTrick final : public HeartsAIConditionTask {
private:
    bool Check() override;
};
