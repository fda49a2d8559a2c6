#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include "app/MatchRecord.h"
#include "app/ReplayReport.h"
#include "app/SimArguments.h"
#include "app/SimOutput.h"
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
    // --verify: a submitted line differs from its replay.
    VerifyMismatches = 6,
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
    // `errors`, after the lines of the matches before it. With --verify, one line per
    // match that differs from its replay goes to `out`. An output that cannot be
    // written or flushed is a failure.
    SimExitStatus Run(std::ostream& out, std::ostream& errors);

    // One match with the run's parameters, generator and human.
    MatchRecord PlayMatch(std::uint32_t seed) const;

private:
    HumanPolicyFactory PolicyFor(std::uint32_t seed) const;
    MatchRecord PlayMatch(std::uint32_t seed, const MatchRules& parameters, bool trace) const;
    SimExitStatus Play(SimOutput& standardOutput, std::ostream& errors);
    SimExitStatus Verify(SimOutput& standardOutput, std::ostream& errors);
    // The tournaments' parameters for the results-log lines of the verified file.
    void ReadTournamentParameters();

    SimArguments _arguments;
    MatchRules _parameters;
    std::map<std::string, MatchRules> _tournamentParameters;
    std::optional<std::vector<float>> _randomValues;
    std::optional<ReplayReport> _replay;
    std::optional<SimOutput> _reportFile;
};
