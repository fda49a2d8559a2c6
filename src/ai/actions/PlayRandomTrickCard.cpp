/*
 * Picks the front offered card, testing for an empty list first because front() needs an element.
 */
#include "ai/actions/PlayRandomTrickCard.h"

void PlayRandomTrickCard::RestrictedExecute() {
    const CardList& cards = Variables().AvaliableCards();
    PlayOrFail(cards.empty() ? nullptr : cards.front());
}
