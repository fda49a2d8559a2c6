/*
 * Reads the hearts flag kept by the trick's own record.
 */
#include "ai/conditions/ThereAreHeartsInTheTrick.h"

#include "engine/TrickInfo.h"

bool ThereAreHeartsInTheTrick::Check() {
    return Trick().HaveHeartsBeenPlayed;
}
