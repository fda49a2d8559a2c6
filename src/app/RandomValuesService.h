#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/ITournamentService.h"

// The tournament generator replaced by a list of values read from a file, for matches
// set up value by value. Running out throws Exhausted: the match cannot go on.
class RandomValuesService : public ITournamentService {
public:
    class Exhausted : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // `values` must outlive the service; `source` names them in the error.
    RandomValuesService(const std::vector<float>& values, std::string source);

    float RandomValue() override;

private:
    const std::vector<float>& _values;
    std::string _source;
    std::size_t _next = 0;
};
