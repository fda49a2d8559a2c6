#include "app/SimRunner.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/MatchPrettyPrinter.h"
#include "app/MatchRecorder.h"
#include "app/MatchReport.h"
#include "app/RandomValuesService.h"
#include "app/ReplayPolicy.h"
#include "app/ReportDifference.h"
#include "app/SimInputError.h"
#include "app/SimInputFiles.h"
#include "app/SimSummary.h"
#include "app/headless/HeadlessMatch.h"
#include "match/MatchController.h"
#include "match/MatchTimeController.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentCatalog.h"
#include "sdk/TournamentServiceScope.h"

SimRunner::SimRunner(SimArguments arguments) : _arguments(std::move(arguments)) {
    if (_arguments.paramsFile)
        _parameters = SimInputFiles::ReadMatchParameters(*_arguments.paramsFile);
    for (const auto& [key, value] : _arguments.params)
        _parameters[key] = value;
    if (_arguments.randomValuesFile)
        _randomValues = SimInputFiles::ReadRandomValues(*_arguments.randomValuesFile);
    if (_arguments.verifyFile) {
        _replay = ReplayReport::Load(*_arguments.verifyFile);
        ReadTournamentParameters();
    } else if (_arguments.human == SimHuman::Replay) {
        _replay = ReplayReport::Load(_arguments.replayFile);
        for (int match = 0; match < _arguments.matches; ++match)
            _replay->MatchOf(_arguments.seed + static_cast<std::uint32_t>(match));
    }
    if (_arguments.reportFile)
        _reportFile.emplace(*_arguments.reportFile);
}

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

HumanPolicyFactory SimRunner::PolicyFor(std::uint32_t seed) const {
    if (_replay) {
        const std::vector<ReplayReport::Hand>* hands = &_replay->MatchOf(seed);
        return [hands](const HumanSeat&) -> std::unique_ptr<HumanPolicy> {
            return std::make_unique<ReplayPolicy>(*hands);
        };
    }
    switch (_arguments.human) {
        case SimHuman::Random:
            return [](const HumanSeat& seat) { return MakeRandomPolicy(seat.matchSeed); };
        case SimHuman::First:
            return [](const HumanSeat&) { return MakeFirstCardPolicy(); };
        case SimHuman::Replay:
        case SimHuman::Bot:
            break;
    }
    return [](const HumanSeat& seat) { return MakeBotPolicy(seat.brain); };
}

MatchRecord SimRunner::PlayMatch(std::uint32_t seed) const {
    return PlayMatch(seed, _parameters, _arguments.trace);
}

MatchRecord SimRunner::PlayMatch(std::uint32_t seed, const MatchRules& parameters,
                                 bool trace) const {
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
    setup.beforeGame = [&recorder, &record, trace](HeadlessMatch& match) {
        recorder.emplace(record, match.Scores(), trace);
    };
    setup.timing = _arguments.timing;
    setup.frameSeconds = _arguments.frameSeconds;
    setup.elapsedSeconds = _arguments.elapsedSeconds;
    HeadlessMatch match(std::move(setup));
    match.Run();
    recorder->EndMatch();

    const MatchController& controller = match.Match();
    if (controller.GameIsFinishedQuit())
        record.end = MatchRecord::kEndAbandoned;
    else if (controller.GameIsFinishedOutOfTime())
        record.end = MatchRecord::kEndTime;
    record.elapsed = match.Rules().initialTimeForMatch() - match.Clock().timeRemainingForPlay();
    const ScoreController& scores = match.Scores();
    record.score = scores.actualScore();
    record.breakdown = MatchReport::Breakdown(scores);
    record.draws = static_cast<std::size_t>(match.DrawCount());
    return record;
}

namespace {

// Runs `play` for the match of `seed`; what stops it is one line on `errors` and the
// status to exit with.
std::optional<SimExitStatus> Guarded(std::uint32_t seed, std::ostream& errors,
                                     const std::function<void()>& play) {
    try {
        play();
    } catch (const RandomValuesService::Exhausted& problem) {
        errors << "hearts-sim: match with seed " << seed << ": " << problem.what() << '\n';
        return SimExitStatus::RandomValuesRanOut;
    } catch (const ReplayPolicy::IllegalDecision& problem) {
        errors << "hearts-sim: replay of the match with seed " << seed << ": " << problem.what()
               << '\n';
        return SimExitStatus::IllegalReplayDecision;
    } catch (const std::exception& problem) {
        errors << "hearts-sim: match with seed " << seed << " failed: " << problem.what() << '\n';
        return SimExitStatus::Failed;
    }
    return std::nullopt;
}

}  // namespace

SimExitStatus SimRunner::Run(std::ostream& out, std::ostream& errors) {
    SimOutput standardOutput(out, "standard output");
    const SimExitStatus status =
        _arguments.verifyFile ? Verify(standardOutput, errors) : Play(standardOutput, errors);
    // Whatever ended the run, the lines written so far must reach their files whole.
    for (SimOutput* output : {&standardOutput, _reportFile ? &*_reportFile : nullptr}) {
        if (output != nullptr && !output->Finish()) {
            errors << "hearts-sim: " << output->Problem() << '\n';
            return SimExitStatus::Failed;
        }
    }
    return status;
}

SimExitStatus SimRunner::Play(SimOutput& standardOutput, std::ostream& errors) {
    SimOutput* lines = nullptr;
    if (_reportFile)
        lines = &*_reportFile;
    else if (!_arguments.summary)
        lines = &standardOutput;

    SimSummary summary;
    const auto start = std::chrono::steady_clock::now();
    for (int match = 0; match < _arguments.matches; ++match) {
        const std::uint32_t seed = _arguments.seed + static_cast<std::uint32_t>(match);
        bool written = true;
        const std::optional<SimExitStatus> stopped = Guarded(seed, errors, [&] {
            const MatchRecord record = PlayMatch(seed);
            summary.Add(record);
            if (lines != nullptr)
                written = lines->Write([&](std::ostream& stream) {
                    if (_arguments.pretty)
                        MatchPrettyPrinter::Print(record, stream);
                    else
                        stream << MatchReport::JsonLine(record) << '\n';
                });
        });
        if (stopped)
            return *stopped;
        // Run() names the output that failed.
        if (!written)
            return SimExitStatus::Failed;
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (_arguments.summary && !standardOutput.Write([&](std::ostream& stream) {
            stream << summary.JsonLine(wall.count()) << '\n';
        }))
        return SimExitStatus::Failed;
    return SimExitStatus::Done;
}

SimExitStatus SimRunner::Verify(SimOutput& standardOutput, std::ostream& errors) {
    bool anyDiffers = false;
    for (const ReplayReport::Match& match : _replay->Matches()) {
        std::string difference;
        const std::optional<SimExitStatus> stopped = Guarded(match.seed, errors, [&] {
            const MatchRules& parameters =
                match.tournament ? _tournamentParameters.at(*match.tournament) : _parameters;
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
