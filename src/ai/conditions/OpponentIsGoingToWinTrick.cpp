/*
 * Compares the player now leading the trick with the targeted opponent.
 */
#include "ai/conditions/OpponentIsGoingToWinTrick.h"

#include "ai/HeartsAIValues.h"
#include "engine/TrickInfo.h"

bool OpponentIsGoingToWinTrick::Check() {
    const BasePlayer* leader = Trick().LeadPlayer;
    // Without the null test, no leader and no opponent would compare equal and give true.
    return leader != nullptr && leader == Values().Opponent();
}
