/*
 * Copies the final state of a match from its controllers into the record; the hands, players and
 * seed are left untouched.
 */
#include "app/MatchOutcome.h"

#include "app/MatchReport.h"
#include "match/MatchController.h"
#include "match/MatchTimeController.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"

namespace MatchOutcome {

void Complete(MatchRecord& record, const MatchController& match, const RulesController& rules,
              const MatchTimeController& clock, const ScoreController& scores,
              std::uint64_t draws) {
    // Quitting takes precedence over running out of time. When neither holds, record.end keeps the
    // value it came with, "completed" by default.
    if (match.GameIsFinishedQuit())
        record.end = MatchRecord::kEndAbandoned;
    else if (match.GameIsFinishedOutOfTime())
        record.end = MatchRecord::kEndTime;
    record.elapsed = rules.initialTimeForMatch() - clock.timeRemainingForPlay();
    record.score = scores.actualScore();
    record.breakdown = MatchReport::Breakdown(scores);
    record.draws = static_cast<std::size_t>(draws);
}

}  // namespace MatchOutcome
