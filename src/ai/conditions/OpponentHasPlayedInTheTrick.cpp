/*
 * Searches the trick's plays for the bot's current opponent, matching by pointer.
 */
#include "ai/conditions/OpponentHasPlayedInTheTrick.h"

#include <algorithm>

#include "ai/HeartsAIValues.h"
#include "engine/TrickInfo.h"

bool OpponentHasPlayedInTheTrick::Check() {
    const BasePlayer* opponent = Values().Opponent();
    const auto& played = Trick().CardsPlayedInTrick;
    // Without a target the answer is false and the plays aren't searched.
    return opponent != nullptr &&
           std::any_of(played.begin(), played.end(),
                       [&](const TrickCardPlayInfo& play) { return play.Player == opponent; });
}
