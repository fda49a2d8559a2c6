/*
 * Asks the round whether the targeted opponent has already shown a void in the current trick's
 * suit.
 */
#include "ai/conditions/OpponentHasShownVoidInTheLedSuit.h"

#include "ai/HeartsAIValues.h"
#include "engine/RoundDescription.h"

bool OpponentHasShownVoidInTheLedSuit::Check() {
    const BasePlayer* opponent = Values().Opponent();
    const RoundDescription& round = Round();
    // CurrentSuit must be tested before it is dereferenced; without a current suit the answer is
    // false.
    return opponent != nullptr && round.CurrentSuit.has_value() &&
           round.HasShownVoidIn(opponent, *round.CurrentSuit);
}
