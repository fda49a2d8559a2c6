/*
 * Reads the penalty order from its start, the safe end.
 */
#include "ai/actions/PassLowestPenaltyCards.h"

void PassLowestPenaltyCards::RestrictedExecute() {
    PassThreeCards(Variables().AvaliableCardsSortedByPenalty(), false, "Lowest penalty");
}
