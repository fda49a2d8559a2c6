/*
 * Forwards shuffle draws, bounds unchanged, to the platform's random range.
 */
#include "cards/EngineRandom.h"

#include "platform/core/Random.h"

int EngineRandom::NextInt(int min, int max) {
    return platform::Random::Range(min, max);
}
