/*
 * Takes the cards in hand order, with no random draw here.
 */
#include "ai/actions/PassRandomCards.h"

void PassRandomCards::RestrictedExecute() {
    PassThreeCards(Variables().AvaliableCards(), false, "Random");
}
