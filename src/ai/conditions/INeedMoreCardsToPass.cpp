/*
 * Leaves the counting to the decision controller, which holds the turn's marks.
 */
#include "ai/conditions/INeedMoreCardsToPass.h"

#include "ai/TurnDecisionController.h"

std::string INeedMoreCardsToPass::Description() const {
    return "I need more cards to pass";
}

bool INeedMoreCardsToPass::Check() {
    return TurnDecision().NeedMoreCards();
}
