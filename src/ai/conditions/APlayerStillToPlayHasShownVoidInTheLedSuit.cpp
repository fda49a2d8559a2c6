/*
 * Scans the round's players for one who is not the bot, has no card in the trick and is known to
 * be void in the led suit.
 */
#include "ai/conditions/APlayerStillToPlayHasShownVoidInTheLedSuit.h"

#include <algorithm>

#include "ai/HeartsAIValues.h"
#include "engine/RoundDescription.h"

std::string APlayerStillToPlayHasShownVoidInTheLedSuit::Description() const {
    return "a player still to play has run out of the led suit";
}

bool APlayerStillToPlayHasShownVoidInTheLedSuit::Check() {
    const RoundDescription& round = Round();
    // Before the lead there is no suit, and the lambda below dereferences it.
    if (!round.CurrentSuit)
        return false;
    const auto& players = round.Players();
    return std::any_of(players.begin(), players.end(), [&](const BasePlayer* player) {
        return !Values().IsMe(player) && !round.CardsPlayedInTrick.Contains(player) &&
               round.HasShownVoidIn(player, *round.CurrentSuit);
    });
}
