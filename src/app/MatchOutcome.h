#pragma once

#include <cstdint>

#include "app/MatchRecord.h"

class MatchController;
class MatchTimeController;
class RulesController;
class ScoreController;

// The end of a match's record, read from its controllers once the outro has begun: the
// same in the simulator and the app, so both write the same line.
namespace MatchOutcome {

// Fills how the match ended, the play time the clock counted, the score and its
// breakdown, and `draws`, the tournament values the match drew.
void Complete(MatchRecord& record, const MatchController& match, const RulesController& rules,
              const MatchTimeController& clock, const ScoreController& scores, std::uint64_t draws);

}  // namespace MatchOutcome
