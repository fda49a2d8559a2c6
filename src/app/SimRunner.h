#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "app/AgentProcess.h"
#include "app/MatchRecord.h"
#include "app/ReplayReport.h"
#include "app/SimArguments.h"
#include "app/SimOutcome.h"
#include "app/SimOutput.h"
#include "app/SimSummary.h"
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
    // --human exec: the agent answered wrongly, exited or stayed silent.
    AgentFailed = 5,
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
    // Ends the agent, if one still runs.
    ~SimRunner();
    SimRunner(const SimRunner&) = delete;
    SimRunner& operator=(const SimRunner&) = delete;

    // Plays the matches. Match lines go to the report file, or to `out` unless only the
    // summary is asked for; the summary line goes to `out`; a failure's one line to
    // `errors`, after the lines of the matches before it. With --verify, one line per
    // match that differs from its replay goes to `out`. With --matches-from -, the
    // matches are read from `in`. An output that cannot be written or flushed is a
    // failure.
    SimExitStatus Run(std::istream& in, std::ostream& out, std::ostream& errors);

    // One match with the run's parameters, generator and human.
    MatchRecord PlayMatch(std::uint32_t seed) const;

private:
    HumanPolicyFactory PolicyFor(std::uint32_t seed) const;
    MatchRecord PlayMatch(std::uint32_t seed, const MatchRules& parameters, bool trace) const;
    // Match lines go somewhere: the report, or standard output unless only the summary.
    bool WritesMatchLines() const;
    // One match played and written out as text (unless no lines are written), its
    // totals added to `summary`; or the line and status that stop the run.
    SimOutcome PlayOutcome(std::uint32_t seed, const MatchRules& parameters,
                           SimSummary& summary) const;
    // Writes an outcome's text to `lines` (null: nowhere), or its failure line to
    // `errors`; the status to stop with, if the run stops.
    static std::optional<SimExitStatus> Deliver(const SimOutcome& outcome, SimOutput* lines,
                                                std::ostream& errors, bool flush);
    SimExitStatus Play(std::istream& in, SimOutput& standardOutput, std::ostream& errors);
    // The numbered matches, on one process or on the workers --jobs asks for.
    std::optional<SimExitStatus> PlayNumbered(SimOutput* lines, std::ostream& errors,
                                              SimSummary& summary) const;
    // The matches of --matches-from, each line flushed as soon as it is played.
    std::optional<SimExitStatus> PlayListed(std::istream& in, SimOutput* lines,
                                            std::ostream& errors, SimSummary& summary) const;
    SimExitStatus Verify(SimOutput& standardOutput, std::ostream& errors);
    // The tournaments' parameters for the results-log lines of the verified file.
    void ReadTournamentParameters();

    SimArguments _arguments;
    MatchRules _parameters;
    std::map<std::string, MatchRules> _tournamentParameters;
    std::optional<std::vector<float>> _randomValues;
    std::optional<ReplayReport> _replay;
    std::optional<SimOutput> _reportFile;
    std::optional<std::ifstream> _matchesFile;
    // The run's agent, from the start of Play to the runner's end.
    std::unique_ptr<AgentProcess> _agent;
};
