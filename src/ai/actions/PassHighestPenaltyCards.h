#pragma once

#include <string>

#include "ai/actions/HeartsAIActionTask.h"

// Marks to pass the three most dangerous cards, the most dangerous first; cards marked
// already are skipped, not replaced.
class PassHighestPenaltyCards final : public HeartsAIActionTask {
private:
    void RestrictedExecute() override;
};
