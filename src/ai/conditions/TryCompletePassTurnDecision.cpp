/*
 * A condition with a side effect: when it succeeds, the bot's selection has been set.
 */
#include "ai/conditions/TryCompletePassTurnDecision.h"

#include "ai/HeartsAIValues.h"
#include "ai/TurnDecisionController.h"

bool TryCompletePassTurnDecision::Check() {
    const CardList answer = TurnDecision().Process();
    // An empty answer fails the node and leaves the earlier decision untouched.
    if (answer.empty())
        return false;
    Values().SetDecision(answer);
    return true;
}
