#include "app/SimRunner.h"

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "app/MatchPrettyPrinter.h"
#include "app/MatchRecorder.h"
#include "app/MatchReport.h"
#include "app/RandomValuesService.h"
#include "app/ReplayPolicy.h"
#include "app/SimInputError.h"
#include "app/SimInputFiles.h"
#include "app/SimSummary.h"
#include "app/headless/HeadlessMatch.h"
#include "match/MatchController.h"
#include "match/MatchTimeController.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"
#include "sdk/LocalTournamentService.h"
#include "sdk/TournamentServiceScope.h"

SimRunner::SimRunner(SimArguments arguments) : _arguments(std::move(arguments)) {
    if (_arguments.paramsFile)
        _parameters = SimInputFiles::ReadMatchParameters(*_arguments.paramsFile);
    for (const auto& [key, value] : _arguments.params)
        _parameters[key] = value;
    if (_arguments.randomValuesFile)
        _randomValues = SimInputFiles::ReadRandomValues(*_arguments.randomValuesFile);
    if (_arguments.human == SimHuman::Replay) {
        _replay = ReplayReport::Load(_arguments.replayFile);
        for (int match = 0; match < _arguments.matches; ++match)
            _replay->MatchOf(_arguments.seed + static_cast<std::uint32_t>(match));
    }
    if (_arguments.reportFile) {
        _reportFile.emplace(*_arguments.reportFile, std::ios::out | std::ios::trunc);
        if (!*_reportFile)
            throw SimInputError("cannot write the report '" + *_arguments.reportFile + "'");
    }
}

HumanPolicyFactory SimRunner::PolicyFor(std::uint32_t seed) const {
    switch (_arguments.human) {
        case SimHuman::Random:
            return [](const HumanSeat& seat) { return MakeRandomPolicy(seat.matchSeed); };
        case SimHuman::First:
            return [](const HumanSeat&) { return MakeFirstCardPolicy(); };
        case SimHuman::Replay: {
            const std::vector<ReplayReport::Hand>* hands = &_replay->MatchOf(seed);
            return [hands](const HumanSeat&) -> std::unique_ptr<HumanPolicy> {
                return std::make_unique<ReplayPolicy>(*hands);
            };
        }
        case SimHuman::Bot:
            break;
    }
    return [](const HumanSeat& seat) { return MakeBotPolicy(seat.brain); };
}

MatchRecord SimRunner::PlayMatch(std::uint32_t seed) const {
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
    setup.parameters = _parameters;
    setup.matchSeed = seed;
    setup.humanPolicy = PolicyFor(seed);
    setup.beforeGame = [&recorder, &record, this](HeadlessMatch& match) {
        recorder.emplace(record, match.Scores(), _arguments.trace);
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

SimExitStatus SimRunner::Run(std::ostream& out, std::ostream& errors) {
    std::ostream* lines = nullptr;
    if (_reportFile)
        lines = &*_reportFile;
    else if (!_arguments.summary)
        lines = &out;

    SimSummary summary;
    const auto start = std::chrono::steady_clock::now();
    for (int match = 0; match < _arguments.matches; ++match) {
        const std::uint32_t seed = _arguments.seed + static_cast<std::uint32_t>(match);
        try {
            const MatchRecord record = PlayMatch(seed);
            summary.Add(record);
            if (lines != nullptr && _arguments.pretty)
                MatchPrettyPrinter::Print(record, *lines);
            else if (lines != nullptr)
                *lines << MatchReport::JsonLine(record) << '\n';
        } catch (const RandomValuesService::Exhausted& problem) {
            errors << "hearts-sim: match with seed " << seed << ": " << problem.what() << '\n';
            return SimExitStatus::RandomValuesRanOut;
        } catch (const ReplayPolicy::IllegalDecision& problem) {
            errors << "hearts-sim: replay of the match with seed " << seed << ": " << problem.what()
                   << '\n';
            return SimExitStatus::IllegalReplayDecision;
        } catch (const std::exception& problem) {
            errors << "hearts-sim: match with seed " << seed << " failed: " << problem.what()
                   << '\n';
            return SimExitStatus::Failed;
        }
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (_arguments.summary)
        out << summary.JsonLine(wall.count()) << '\n';
    out.flush();
    if (_reportFile)
        _reportFile->flush();
    return SimExitStatus::Done;
}
