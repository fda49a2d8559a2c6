#pragma once

#include "cards/IRandomizerStrategy.h"

// The engine's own random range; never touches the tournament's draws.
class EngineRandom : public IRandomizerStrategy {
public:
    int NextInt(int min, int max) override;
};
