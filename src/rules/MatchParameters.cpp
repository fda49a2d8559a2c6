/*
 * Builds the values a match starts from by asking RulesDefaults for each field in turn, so the
 * result reflects the defaults at the moment of the call. RulesController::Awake uses it unchanged
 * when there are no tournament rules, and ReadGameParams starts from it and overwrites the fields
 * it can read.
 */
#include "rules/MatchParameters.h"

// A field added to the struct needs its own line here; without one it keeps the struct's
// initializer, as max_bot_error_rate keeps 0.
MatchParameters MatchParameters::FromDefaults() {
    MatchParameters parameters;
    parameters.dynamicDifficultyLevel = RulesDefaults::defaultSkillzDynamicDifficulty();
    parameters.tournamentDeckDifficultyLevel = RulesDefaults::defaultTournamentDeckLevel();
    parameters.initialTimeForMatch = RulesDefaults::defaultTimeForMatch();
    parameters.scoreHeartTaken = RulesDefaults::defaultScoreHeartTaken();
    parameters.scoreQueenSpadesTaken = RulesDefaults::defaultScoreQueenSpadesTaken();
    parameters.scoreShootingMoon = RulesDefaults::defaultScoreShootingMoon();
    parameters.scoreShootingSun = RulesDefaults::defaultScoreShootingSun();
    parameters.scoreOpponentHeartTaken = RulesDefaults::defaultScoreOpponentHeartTaken();
    parameters.scoreOpponentQueenSpadesTaken =
        RulesDefaults::defaultScoreOpponentQueenSpadesTaken();
    parameters.roundScoreByPlace = RulesDefaults::defaultRoundScoreByPlace();
    parameters.players_Amount = RulesDefaults::defaultPlayersAmount();
    parameters.starPlayerMultiplier = RulesDefaults::defaultStarPlayerMultiplier();
    parameters.rounds_Amount = RulesDefaults::defaultRoundsAmount();
    parameters.score_RemainingTime = RulesDefaults::defaultScoreRemainingTime();
    parameters.score_QuittingTime = RulesDefaults::defaultScoreQuittingTime();
    parameters.min_card_rank = RulesDefaults::DefaultMinCardRank();
    parameters.removed_suits = RulesDefaults::defaultRemovedSuits();
    parameters.streakWindows = RulesDefaults::defaultStreakWindows();
    return parameters;
}
