#pragma once

#include <cstdint>
#include <random>

#include "sdk/ITournamentService.h"

// The embedded service for builds without the real one: a Mersenne Twister
// seeded with the match seed, so one seed gives one match on every machine.
class LocalTournamentService : public ITournamentService {
public:
    explicit LocalTournamentService(std::uint32_t matchSeed);

    float RandomValue() override;

private:
    std::mt19937 _generator;
};
