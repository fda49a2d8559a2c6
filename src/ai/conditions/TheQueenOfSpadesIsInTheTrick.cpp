/*
 * Reads the queen of spades flag kept by the trick's own record.
 */
#include "ai/conditions/TheQueenOfSpadesIsInTheTrick.h"

#include "engine/TrickInfo.h"

bool TheQueenOfSpadesIsInTheTrick::Check() {
    return Trick().HasQueenOfSpadesBeenPlayed;
}
