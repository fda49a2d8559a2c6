/*
 * Reads the round's own flag, so it needs a trick request.
 */
#include "ai/conditions/HeartsHaveBeenBroken.h"

#include "engine/RoundDescription.h"

bool HeartsHaveBeenBroken::Check() {
    return Round().BrokenHearts;
}
