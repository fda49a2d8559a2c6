#pragma once

#include <cstddef>
#include <vector>

#include "sdk/ITournamentService.h"

// Replays a fixed list of random values, for tests that need exact draws.
// Asking for more values than were given logs an error and throws
// std::out_of_range: the code under test drew more often than the test expected.
class ScriptedTournamentService : public ITournamentService {
public:
    explicit ScriptedTournamentService(std::vector<float> values);

    float RandomValue() override;

    // How many values have been drawn so far.
    std::size_t DrawCount() const { return _next; }

private:
    std::vector<float> _values;
    std::size_t _next = 0;
};
