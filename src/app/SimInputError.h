#pragma once

#include <stdexcept>

// Input hearts-sim cannot run with (an argument or a file); the message names the
// problem in one line.
class SimInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
