#include "ai/HeartsAITaskState.h"

#include <stdexcept>

#include "ai/HeartsAIBlackBoard.h"
#include "ai/HeartsAIValues.h"

HeartsAIValues& HeartsAITaskState::Values(const HeartsAIBlackBoard& variables) {
    if (variables.Values() == nullptr)
        throw std::logic_error(
            "A bot task ran on a blackboard without \"Values\"; bind the brain's values first");
    return *variables.Values();
}

TurnDecisionController& HeartsAITaskState::TurnDecision(const HeartsAIBlackBoard& variables) {
    HeartsAIValues& values = Values(variables);
    if (!values.TurnDecision)
        throw std::logic_error("A bot task ran before its first request; update the values first");
    return *values.TurnDecision;
}

const RoundDescription& HeartsAITaskState::Round(const HeartsAIBlackBoard& variables) {
    const RoundDescription* round = Values(variables).RoundDescription();
    if (round == nullptr)
        throw std::logic_error(
            "A trick question was asked on a passing turn; check the turn type first");
    return *round;
}
