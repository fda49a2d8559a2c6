/*
 * Hands one random value of the current tournament service and both bounds, unchecked, to the
 * range formula.
 */
#include "cards/SkillzRandom.h"

#include "sdk/ITournamentService.h"
#include "sdk/TournamentRandomFormula.h"
#include "sdk/TournamentService.h"

int SkillzRandom::NextInt(int min, int max) {
    return TournamentRandomFormula::RangeFromValue(TournamentService::Current().RandomValue(), min,
                                                   max);
}
