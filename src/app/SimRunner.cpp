/*
 * Turns the parsed arguments into played or verified matches and one exit status. The constructor
 * loads the input; Run then picks Verify or Play, and Play goes on to PlayNumbered or PlayListed.
 * Both pass each match through PlayOutcome, which turns a failure into data, and Deliver, which
 * writes the text or the error line and says whether to stop. _agent exists only once Play has
 * started it, and _replay must stay loaded while replay policies point into it.
 */
#include "app/SimRunner.h"

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/AgentPolicy.h"
#include "app/BuiltInPolicy.h"
#include "app/MatchListReader.h"
#include "app/MatchOutcome.h"
#include "app/MatchPrettyPrinter.h"
#include "app/MatchRecorder.h"
#include "app/MatchReport.h"
#include "app/MatchRulesOptions.h"
#include "app/RandomValuesService.h"
#include "app/ReplayPolicy.h"
#include "app/ReportDifference.h"
#include "app/SimInputError.h"
#include "app/SimInputFiles.h"
#include "app/SimSummary.h"
#include "app/SimWorkers.h"
#include "app/headless/HeadlessMatch.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentCatalog.h"
#include "sdk/TournamentServiceScope.h"

// The order matters: the report is opened last because opening truncates it, so bad input found
// earlier leaves an existing report as it was.
SimRunner::SimRunner(SimArguments arguments) : _arguments(std::move(arguments)) {
    _parameters = MatchRulesOptions::Apply({}, _arguments.paramsFile, _arguments.params);
    if (_arguments.randomValuesFile)
        _randomValues = SimInputFiles::ReadRandomValues(*_arguments.randomValuesFile);
    if (_arguments.verifyFile) {
        _replay = ReplayReport::Load(*_arguments.verifyFile);
        ReadTournamentParameters();
    } else if (_arguments.human == SimHuman::Replay) {
        _replay = ReplayReport::Load(_arguments.replayFile);
        // Listed seeds are checked as they come.
        for (int match = 0; !_arguments.matchesFrom && match < _arguments.matches; ++match)
            _replay->MatchOf(_arguments.seed + static_cast<std::uint32_t>(match));
    }
    if (_arguments.matchesFrom && *_arguments.matchesFrom != "-") {
        _matchesFile.emplace(*_arguments.matchesFrom);
        if (!*_matchesFile)
            throw SimInputError("cannot read '" + *_arguments.matchesFrom +
                                "': missing or unreadable");
    }
    if (_arguments.reportFile)
        _reportFile.emplace(*_arguments.reportFile);
}

SimRunner::~SimRunner() = default;

// Fills the map that Verify reads with at(), so each tournament named in the file must be resolved
// here. The catalogue is loaded at the first such line, and not at all when no line names one;
// repeated names are skipped.
void SimRunner::ReadTournamentParameters() {
    std::optional<TournamentCatalog> catalog;
    for (const ReplayReport::Match& match : _replay->Matches()) {
        if (!match.tournament || _tournamentParameters.contains(*match.tournament))
            continue;
        if (!catalog)
            catalog = TournamentCatalog::Load();
        const Tournament* tournament = catalog->Find(*match.tournament);
        if (tournament == nullptr)
            throw SimInputError("'" + *_arguments.verifyFile + "' line " +
                                std::to_string(match.line) + ": no tournament \"" +
                                *match.tournament + "\" in " +
                                std::string(TournamentCatalog::kResourceName));
        _tournamentParameters[*match.tournament] = tournament->parameters;
    }
}

// A loaded replay wins over the chosen human, which is how --verify reuses the recorded decisions.
// The replay and agent factories hold plain pointers into _replay or to _agent, so they must not
// outlive the runner, and the agent must be started before its factory is used.
HumanPolicyFactory SimRunner::PolicyFor(std::uint32_t seed) const {
    if (_replay) {
        const std::vector<ReplayReport::Hand>* hands = &_replay->MatchOf(seed);
        return [hands](const HumanSeat&) -> std::unique_ptr<HumanPolicy> {
            return std::make_unique<ReplayPolicy>(*hands);
        };
    }
    if (_arguments.human == SimHuman::Agent) {
        return [agent = _agent.get()](const HumanSeat& seat) {
            return std::make_unique<AgentPolicy>(*agent, seat);
        };
    }
    return BuiltInPolicy::Factory(_arguments.human);
}

MatchRecord SimRunner::PlayMatch(std::uint32_t seed) const {
    return PlayMatch(seed, _parameters, _arguments.trace);
}

MatchRecord SimRunner::PlayMatch(std::uint32_t seed, const MatchRules& parameters,
                                 bool trace) const {
    // Declared before the scope, so the scope ends while the service still exists. A values file
    // gives each match a new service built from the full list, whatever its seed.
    std::unique_ptr<ITournamentService> service;
    if (_randomValues)
        service =
            std::make_unique<RandomValuesService>(*_randomValues, *_arguments.randomValuesFile);
    else
        service = std::make_unique<LocalTournamentService>(seed);
    const TournamentServiceScope scope(*service);

    MatchRecord record;
    record.seed = seed;
    std::optional<MatchRecorder> recorder;
    HeadlessMatch::Setup setup;
    setup.parameters = parameters;
    setup.matchSeed = seed;
    setup.humanPolicy = PolicyFor(seed);
    // The recorder needs the match's scores, so it is built in this callback, which must have run
    // before EndMatch() below dereferences the optional. record and recorder are declared before
    // match and so outlive it.
    setup.beforeGame = [&recorder, &record, trace](HeadlessMatch& match) {
        recorder.emplace(record, match.Scores(), trace);
    };
    setup.timing = _arguments.timing;
    setup.frameSeconds = _arguments.frameSeconds;
    setup.elapsedSeconds = _arguments.elapsedSeconds;
    HeadlessMatch match(std::move(setup));
    match.Run();
    recorder->EndMatch();
    MatchOutcome::Complete(record, match.Match(), match.Rules(), match.Clock(), match.Scores(),
                           match.DrawCount());
    return record;
}

namespace {

// Runs `play` for the match of `seed`; what stops it is one line on `errors` and the
// status to exit with.
std::optional<SimExitStatus> Guarded(std::uint32_t seed, std::ostream& errors,
                                     const std::function<void()>& play) {
    // The first matching handler wins, so std::exception has to stay last or it would swallow the
    // cases that have their own status.
    try {
        play();
    } catch (const RandomValuesService::Exhausted& problem) {
        errors << "hearts-sim: match with seed " << seed << ": " << problem.what() << '\n';
        return SimExitStatus::RandomValuesRanOut;
    } catch (const ReplayPolicy::IllegalDecision& problem) {
        errors << "hearts-sim: replay of the match with seed " << seed << ": " << problem.what()
               << '\n';
        return SimExitStatus::IllegalReplayDecision;
    } catch (const AgentProcess::Failure& problem) {
        errors << "hearts-sim: agent in the match with seed " << seed << ": " << problem.what()
               << '\n';
        return SimExitStatus::AgentFailed;
    } catch (const SimInputError& problem) {
        errors << "hearts-sim: " << problem.what() << '\n';
        return SimExitStatus::BadInput;
    } catch (const std::exception& problem) {
        errors << "hearts-sim: match with seed " << seed << " failed: " << problem.what() << '\n';
        return SimExitStatus::Failed;
    }
    return std::nullopt;
}

}  // namespace

// Deliver, Play and Verify return Failed for a broken output without a message; its line is
// printed here, from Finish(). A broken output also replaces the status: a run stopped by BadInput
// (2) exits with 1 if standard output cannot be flushed.
SimExitStatus SimRunner::Run(std::istream& in, std::ostream& out, std::ostream& errors) {
    SimOutput standardOutput(out, "standard output");
    const SimExitStatus status =
        _arguments.verifyFile ? Verify(standardOutput, errors) : Play(in, standardOutput, errors);
    // Whatever ended the run, the lines written so far must reach their files whole.
    for (SimOutput* output : {&standardOutput, _reportFile ? &*_reportFile : nullptr}) {
        if (output != nullptr && !output->Finish()) {
            errors << "hearts-sim: " << output->Problem() << '\n';
            return SimExitStatus::Failed;
        }
    }
    return status;
}

bool SimRunner::WritesMatchLines() const {
    return _arguments.reportFile || !_arguments.summary;
}

// Errors go to a local stream, not to the run's, because this may run in a worker process: text,
// status and error line travel back in the outcome for Deliver. A match that fails while it is
// played, or at the agent's end message, is not added to `summary`.
SimOutcome SimRunner::PlayOutcome(std::uint32_t seed, const MatchRules& parameters,
                                  SimSummary& summary) const {
    SimOutcome outcome;
    std::ostringstream error;
    const std::optional<SimExitStatus> stopped = Guarded(seed, error, [&] {
        const MatchRecord record = PlayMatch(seed, parameters, _arguments.trace);
        if (_agent) {
            try {
                _agent->Send(AgentPolicy::EndMessage(MatchReport::JsonLine(record)));
            } catch (const AgentProcess::Failure& problem) {
                // Rethrown with its place, so Guarded prints "agent in the match with seed 7: the
                // end of the match: " and then the reason.
                throw AgentProcess::Failure(std::string("the end of the match: ") + problem.what());
            }
        }
        summary.Add(record);
        if (!WritesMatchLines())
            return;
        std::ostringstream text;
        if (_arguments.pretty)
            MatchPrettyPrinter::Print(record, text);
        else
            text << MatchReport::JsonLine(record) << '\n';
        outcome.text = std::move(text).str();
    });
    if (stopped) {
        outcome.status = static_cast<int>(*stopped);
        outcome.error = std::move(error).str();
    }
    return outcome;
}

// Status 0 means carry on; any other value is the SimExitStatus to stop with. With worker
// processes this runs in the parent, so only one process writes to the outputs.
std::optional<SimExitStatus> SimRunner::Deliver(const SimOutcome& outcome, SimOutput* lines,
                                                std::ostream& errors, bool flush) {
    if (outcome.status != 0) {
        errors << outcome.error;
        return static_cast<SimExitStatus>(outcome.status);
    }
    if (lines == nullptr)
        return std::nullopt;
    // Run() names the output that failed.
    if (!lines->Write([&](std::ostream& stream) { stream << outcome.text; }) ||
        (flush && !lines->Flush()))
        return SimExitStatus::Failed;
    return std::nullopt;
}

// A report takes the match lines even when a summary is asked for; the summary still goes to
// standard output. It is written only after a run that was not stopped, so partial totals are not
// printed.
SimExitStatus SimRunner::Play(std::istream& in, SimOutput& standardOutput, std::ostream& errors) {
    SimOutput* lines = nullptr;
    if (_reportFile)
        lines = &*_reportFile;
    else if (WritesMatchLines())
        lines = &standardOutput;
    if (_arguments.human == SimHuman::Agent) {
        try {
            // Started before the clock, so building the agent process does not count in
            // wallSeconds.
            _agent = std::make_unique<AgentProcess>(_arguments.agentCommand,
                                                    _arguments.agentTimeoutSeconds);
        } catch (const AgentProcess::Failure& problem) {
            errors << "hearts-sim: " << problem.what() << '\n';
            return SimExitStatus::AgentFailed;
        }
    }

    SimSummary summary;
    const auto start = std::chrono::steady_clock::now();
    const std::optional<SimExitStatus> stopped =
        _arguments.matchesFrom
            ? PlayListed(_matchesFile ? *_matchesFile : in, lines, errors, summary)
            : PlayNumbered(lines, errors, summary);
    if (stopped)
        return *stopped;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (_arguments.summary && !standardOutput.Write([&](std::ostream& stream) {
            stream << summary.JsonLine(wall.count()) << '\n';
        }))
        return SimExitStatus::Failed;
    return SimExitStatus::Done;
}

// One worker means playing in this process; with more, the play callback runs in forked children
// and the take callback here. Both ways deliver in index order and stop at the first failed match.
std::optional<SimExitStatus> SimRunner::PlayNumbered(SimOutput* lines, std::ostream& errors,
                                                     SimSummary& summary) const {
    const auto seedOf = [this](int index) {
        // Unsigned arithmetic wraps: seed 4294967295 is followed by seed 0.
        return _arguments.seed + static_cast<std::uint32_t>(index);
    };
    const int workers = SimWorkers::Count(_arguments.jobs, _arguments.matches);
    std::optional<SimExitStatus> stopped;
    if (workers == 1) {
        for (int index = 0; index < _arguments.matches && !stopped; ++index)
            stopped =
                Deliver(PlayOutcome(seedOf(index), _parameters, summary), lines, errors, false);
        return stopped;
    }
    try {
        const std::optional<SimSummary> totals = SimWorkers::Run(
            workers, _arguments.matches,
            [&](int index, SimSummary& worker) {
                return PlayOutcome(seedOf(index), _parameters, worker);
            },
            [&](const SimOutcome& outcome) {
                // Returning false ends the workers; `stopped` keeps the reason, because Run then
                // gives back no totals.
                stopped = Deliver(outcome, lines, errors, false);
                return !stopped;
            });
        if (totals)
            summary = *totals;
    } catch (const std::runtime_error& problem) {
        errors << "hearts-sim: " << problem.what() << '\n';
        return SimExitStatus::Failed;
    }
    return stopped;
}

// Plays one match at a time and asks for the next only after the last line is flushed, so a
// program feeding the list can wait for a result before it sends more. A bad entry stops the run,
// but lines delivered before it stay.
std::optional<SimExitStatus> SimRunner::PlayListed(std::istream& in, SimOutput* lines,
                                                   std::ostream& errors,
                                                   SimSummary& summary) const {
    const std::string name =
        *_arguments.matchesFrom == "-" ? "standard input" : "'" + *_arguments.matchesFrom + "'";
    MatchListReader reader(in, name, _parameters);
    for (;;) {
        std::optional<MatchListReader::Match> match;
        try {
            match = reader.Next();
        } catch (const SimInputError& problem) {
            errors << "hearts-sim: " << problem.what() << '\n';
            return SimExitStatus::BadInput;
        }
        if (!match)
            return std::nullopt;
        if (const std::optional<SimExitStatus> stopped =
                Deliver(PlayOutcome(match->seed, match->parameters, summary), lines, errors, true))
            return stopped;
    }
}

// A mismatch is printed and the loop goes on, while other failures stop it. A file of 3 matches
// whose second differs prints one line and exits with VerifyMismatches. Lines that name no
// tournament use the run's own parameters.
SimExitStatus SimRunner::Verify(SimOutput& standardOutput, std::ostream& errors) {
    bool anyDiffers = false;
    for (const ReplayReport::Match& match : _replay->Matches()) {
        std::string difference;
        const std::optional<SimExitStatus> stopped = Guarded(match.seed, errors, [&] {
            const MatchRules& parameters =
                match.tournament ? _tournamentParameters.at(*match.tournament) : _parameters;
            // Caught inside Guarded's callback, so an illegal decision counts as a difference and
            // not as IllegalReplayDecision. The match is played with trace on, whatever the
            // arguments say.
            try {
                difference = ReportDifference::First(
                    match.text, MatchReport::JsonLine(PlayMatch(match.seed, parameters, true)));
            } catch (const ReplayPolicy::IllegalDecision& problem) {
                // A changed card of the human's, or one decision too few.
                difference = problem.what();
            }
        });
        if (stopped)
            return *stopped;
        if (difference.empty())
            continue;
        anyDiffers = true;
        if (!standardOutput.Write([&](std::ostream& stream) {
                stream << "seed " << match.seed << " (line " << match.line
                       << ") differs: " << difference << '\n';
            }))
            return SimExitStatus::Failed;
    }
    return anyDiffers ? SimExitStatus::VerifyMismatches : SimExitStatus::Done;
}
