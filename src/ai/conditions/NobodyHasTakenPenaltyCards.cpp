/*
 * Asks each player's discard pile for penalty cards and stops at the first that has one.
 */
#include "ai/conditions/NobodyHasTakenPenaltyCards.h"

#include <algorithm>

#include "engine/BasePlayer.h"
#include "engine/RoundDescription.h"

bool NobodyHasTakenPenaltyCards::Check() {
    const auto& players = Round().Players();
    return std::none_of(players.begin(), players.end(), [](const BasePlayer* player) {
        return player->HasPenaltyCardInDiscardPile();
    });
}
