/*
 * Passes on the AI values' own answer about the targeted opponent.
 */
#include "ai/conditions/OpponentIsHuman.h"

#include "ai/HeartsAIValues.h"

bool OpponentIsHuman::Check() {
    return Values().IsOpponentHuman();
}
