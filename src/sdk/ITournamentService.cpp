/*
 * Builds the ranged draw on whichever RandomValue the implementation supplies.
 */
#include "sdk/ITournamentService.h"

#include "sdk/TournamentRandomFormula.h"

int ITournamentService::RandomRange(int min, int max) {
    return TournamentRandomFormula::RangeFromValue(RandomValue(), min, max);
}
