#pragma once

#include <string>

#include "ai/actions/HeartsAIActionTask.h"

// Marks to pass the three safest cards, the safest first.
class PassLowestPenaltyCards final : public HeartsAIActionTask {
private:
    void RestrictedExecute() override;
};
