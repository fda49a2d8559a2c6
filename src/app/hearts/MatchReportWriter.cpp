/*
 * Awake gathers the controllers, opens the output if there is a path, and starts recording;
 * LateUpdate then waits for the outro and turns the finished record into a single line. An engaged
 * recorder means that a report is still owed: the early returns in Awake leave it empty, which
 * keeps LateUpdate idle afterwards.
 */
#include "app/hearts/MatchReportWriter.h"

#include <utility>

#include "app/MatchOutcome.h"
#include "app/MatchReport.h"
#include "app/SimInputError.h"
#include "match/MatchController.h"
#include "match/MatchTimeController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"
#include "sdk/ITournamentService.h"
#include "sdk/TournamentService.h"

MatchReportWriter::MatchReportWriter(std::optional<std::string> reportPath, std::uint32_t seed,
                                     std::function<std::uint64_t()> drawCount)
    : _reportPath(std::move(reportPath)), _drawCount(std::move(drawCount)) {
    _record.seed = seed;
}

MatchReportWriter::~MatchReportWriter() = default;

void MatchReportWriter::Awake() {
    _match = gameObject().GetComponent<MatchController>();
    _rules = gameObject().GetComponent<RulesController>();
    _clock = gameObject().GetComponent<MatchTimeController>();
    _scores = gameObject().GetComponent<ScoreController>();
    if (!_match || !_rules || !_clock || !_scores) {
        Fail(ToString() +
             ": no match, rules, clock or score controller beside it (is it on the match's "
             "object?); the match gets no report");
        return;
    }
    if (_reportPath) {
        try {
            _output.emplace(*_reportPath);
        } catch (const SimInputError& problem) {
            Fail(problem.what());
            return;
        }
    }
    _recorder.emplace(_record, *_scores, true);
}

void MatchReportWriter::LateUpdate() {
    if (!_recorder || !_match || !_match->HasOutroBegun())
        return;
    // The recording is closed before the record is completed from the controllers. Resetting the
    // recorder also makes this block run once, because later frames return at the test above.
    _recorder->EndMatch();
    _recorder.reset();
    // The draws are counted now, through the callback, because the total is not known when the
    // writer is built.
    MatchOutcome::Complete(_record, *_match, *_rules, *_clock, *_scores, _drawCount());
    const std::string line = MatchReport::JsonLine(_record);
    if (TournamentService::HasCurrent())
        TournamentService::Current().AttachMatchReport(line);
    // Finish runs only after a successful Write, so the problem logged belongs to the first step
    // that failed. The line has been attached by then, so a file failure does not take it from the
    // service.
    if (_output && (!_output->Write([&line](std::ostream& stream) { stream << line << '\n'; }) ||
                    !_output->Finish())) {
        Fail(_output->Problem());
        return;
    }
    _written = true;
}

void MatchReportWriter::Fail(const std::string& problem) {
    _failed = true;
    platform::Log::Error(problem);
}
