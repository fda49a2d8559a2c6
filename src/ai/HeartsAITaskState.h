#pragma once

class HeartsAIBlackBoard;
class HeartsAIValues;
class RoundDescription;
class TurnDecisionController;

// What the bots' tasks work on, reached through their view. Each throws std::logic_error
// naming the mistake when it is missing: a tree run without its brain's values, before
// the first request, or a trick question asked on a passing turn.
class HeartsAITaskState {
public:
    HeartsAITaskState() = delete;

    static HeartsAIValues& Values(const HeartsAIBlackBoard& variables);
    static TurnDecisionController& TurnDecision(const HeartsAIBlackBoard& variables);
    static const RoundDescription& Round(const HeartsAIBlackBoard& variables);
};
