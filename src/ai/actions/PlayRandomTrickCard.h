#pragma once

#include <string>

#include "ai/actions/HeartsAIActionTask.h"

// Plays the first card in the order the game offered them.
class PlayRandomTrickCard final : public HeartsAIActionTask {
private:
    void RestrictedExecute() override;
};
