#pragma once

#include <string>

#include "ai/actions/HeartsAIActionTask.h"

// Marks to pass the first three cards in the order the hand holds them (the deal has
// shuffled them already).
class PassRandomCards final : public HeartsAIActionTask {
private:
    void RestrictedExecute() override;
};
