/*
 * Reads the penalty order from its end, where the dangerous cards are.
 */
#include "ai/actions/PassHighestPenaltyCards.h"

void PassHighestPenaltyCards::RestrictedExecute() {
    PassThreeCards(Variables().AvaliableCardsSortedByPenalty(), true, "Highest penalty");
}
