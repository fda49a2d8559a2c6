#pragma once

#include <string>

#include "ai/actions/HeartsAIActionTask.h"

// Targets the only player who has taken penalty cards this hand (the possible moon
// shooter), or nobody when none or several have.
class SetPlayerWithHeartsAsOppponent final : public HeartsAIActionTask {
private:
    void RestrictedExecute() override;
};
