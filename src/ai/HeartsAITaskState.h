#pragma once

#include "ai/HeartsAIBlackBoard.h"
#include "ai/HeartsAIValues.h"

// What the bots' tasks work on, reached through their view. Each throws std::logic_error
// naming the mistake when it is missing: a tree run without its brain's values, before
// the first request, or a trick question asked on a passing turn. Inline: the bots'
// conditions ask for them at every check.
class HeartsAITaskState {
public:
    HeartsAITaskState() = delete;

    static HeartsAIValues& Values(const HeartsAIBlackBoard& variables) {
        HeartsAIValues* values = variables.Values();
        if (values == nullptr)
            ThrowNoValues();
        return *values;
    }
    static TurnDecisionController& TurnDecision(const HeartsAIBlackBoard& variables) {
        HeartsAIValues& values = Values(variables);
        if (!values.TurnDecision)
            ThrowNoRequest();
        return *values.TurnDecision;
    }
    static const RoundDescription& Round(const HeartsAIBlackBoard& variables) {
        const RoundDescription* round = Values(variables).RoundDescription();
        if (round == nullptr)
            ThrowPassingTurn();
        return *round;
    }

private:
    [[noreturn]] static void ThrowNoValues();
    [[noreturn]] static void ThrowNoRequest();
    [[noreturn]] static void ThrowPassingTurn();
};
