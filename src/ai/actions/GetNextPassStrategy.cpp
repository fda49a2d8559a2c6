/*
 * Advances the passing plan held in the bot's values, then succeeds.
 */
#include "ai/actions/GetNextPassStrategy.h"

#include "ai/HeartsAIValues.h"

std::string GetNextPassStrategy::Description() const {
    return "Get Next Passing Strat";
}

void GetNextPassStrategy::RestrictedExecute() {
    Values().Strategies().GetNextPassingStrat();
}
