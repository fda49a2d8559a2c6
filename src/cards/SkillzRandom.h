#pragma once

#include "cards/IRandomizerStrategy.h"

// The tournament generator: each call takes one random value from the current
// tournament service, so every entrant of a match draws the same sequence.
class SkillzRandom : public IRandomizerStrategy {
public:
    int NextInt(int min, int max) override;
};
