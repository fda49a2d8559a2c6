#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <vector>

#include "app/MatchRecord.h"
#include "app/ReplayReport.h"
#include "app/SimArguments.h"
#include "app/headless/HumanPolicy.h"
#include "sdk/MatchRules.h"

// The exit statuses of hearts-sim.
enum class SimExitStatus : int {
    Done = 0,
    // A match failed for another reason (an unplayable configuration, an engine fault).
    Failed = 1,
    BadInput = 2,
    RandomValuesRanOut = 3,
    IllegalReplayDecision = 4,
};

// What hearts-sim does with its arguments: one headless match per seed, each recorded
// from the bus into a report line, and the optional summary.
class SimRunner {
public:
    // Reads every file the arguments name and opens the report, so that bad input stops
    // the run before its first line; throws SimInputError.
    explicit SimRunner(SimArguments arguments);

    // Plays the matches. Match lines go to the report file, or to `out` unless only the
    // summary is asked for; the summary line goes to `out`; a failure's one line to
    // `errors`, after the lines of the matches before it.
    SimExitStatus Run(std::ostream& out, std::ostream& errors);

    // One match with the run's parameters, generator and human.
    MatchRecord PlayMatch(std::uint32_t seed) const;

private:
    HumanPolicyFactory PolicyFor(std::uint32_t seed) const;

    SimArguments _arguments;
    MatchRules _parameters;
    std::optional<std::vector<float>> _randomValues;
    std::optional<ReplayReport> _replay;
    std::optional<std::ofstream> _reportFile;
};
