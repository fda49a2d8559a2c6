#include "sdk/LocalTournamentService.h"

#include "sdk/TournamentRandomFormula.h"

LocalTournamentService::LocalTournamentService(std::uint32_t matchSeed) : _generator(matchSeed) {}

float LocalTournamentService::RandomValue() {
    return TournamentRandomFormula::ValueFromBits(_generator());
}
