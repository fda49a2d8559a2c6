#pragma once

#include <string>

#include "ai/actions/HeartsAIActionTask.h"

// Stops targeting any opponent.
class ClearOppponent final : public HeartsAIActionTask {
private:
    void RestrictedExecute() override;
};
