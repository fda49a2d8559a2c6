#pragma once

#include <string>

#include "sdk/MatchRules.h"

// The rules of a tournament in one line for the lobby, read from its parameters as the
// match reads them (RulesController::ReadGameParams), so the lobby promises what the
// table plays: "Players 4 · Deck 52 · Hands 3 · Time 5:00 · Difficulty 10".
// - Deck: the cards dealt, once the deck is evened out for the players; "unplayable"
//   when no deck can be built from the parameters.
// - Time: minutes and seconds of the match clock.
// - Difficulty: the bots' level, or the range they are drawn from ("1-4").
namespace TournamentRulesLine {

std::string Describe(const MatchRules& parameters);

}  // namespace TournamentRulesLine
