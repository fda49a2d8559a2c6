#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

#include "sdk/MatchRules.h"

// The matches of --matches-from, one JSON object per line, read as they come, so a
// pipe's producer and consumer run side by side:
//   {"seed": 7, "params": {"player_amount": "3"}}
// "seed" is a whole number from 0 to 4294967295; "params" (optional) holds text values,
// as the tournament sends them, over the run's own parameters. Blank lines are skipped.
class MatchListReader {
public:
    struct Match {
        std::uint32_t seed = 0;
        MatchRules parameters;
    };

    // Reads `in`, named `name` in messages; `defaults` are the run's parameters.
    MatchListReader(std::istream& in, std::string name, MatchRules defaults);

    // The next line's match; nothing at the end of the input. Throws SimInputError naming
    // the line and what is wrong with it.
    std::optional<Match> Next();

private:
    std::istream& _in;
    std::string _name;
    MatchRules _defaults;
    int _line = 0;
};
