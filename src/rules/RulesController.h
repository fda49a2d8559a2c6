#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "cards/DeckConfiguration.h"
#include "cards/ShuffleDifficulty.h"
#include "cards/Suit.h"
#include "platform/core/Component.h"
#include "rules/MatchParameters.h"
#include "rules/RulesDefaults.h"
#include "sdk/MatchRules.h"
#include "services/UtilityLogging.h"

// The rules of one match, on the match scene. When created it reads the tournament's
// parameters once (the defaults outside a tournament match), builds the match's deck
// configuration, and serves those values unchanged for the rest of the match.
//
// Its values are its own copies: what one match's parameters set never becomes the
// default of a later match.
class RulesController : public platform::Component {
public:
    static constexpr std::string_view TOURNAMENT_DECK_DIFFICULTY_KEY = "deck_difficulty";
    static constexpr std::string_view SCORE_ROUNDS_RANK_BONUS = "rounds_rank_bonus_score";
    static constexpr std::string_view SKILLZ_DYNAMIC_DIFFICULTY = "skillz_difficulty";
    static constexpr std::string_view INITIAL_MATCH_TIME_KEY = "match_length";
    static constexpr std::string_view DEFAULT_ROUNDS_NUMBER = "default_round_number";
    static constexpr std::string_view STAR_PLAYER_MULTIPLIER = "star_play_multiplier";
    static constexpr std::string_view SCORE_HEART_TAKEN = "heart_taken_score";
    static constexpr std::string_view SCORE_QUEEN_SPADES_TAKEN = "queen_spades_taken_score";
    static constexpr std::string_view SCORE_GIVE_HEART = "give_heart_score";
    static constexpr std::string_view SCORE_GIVE_QUEEN_SPADES = "give_queen_spades_score";
    static constexpr std::string_view SCORE_SHOOT_TO_MOON = "shoot_moon_score";
    static constexpr std::string_view SCORE_SHOOT_SUN = "shoot_sun_score";
    static constexpr std::string_view SCORE_FINISH_TIME_KEY = "remaining_time_score";
    static constexpr std::string_view SCORE_QUITTING_TIME_KEY = "quitting_time_score";
    static constexpr std::string_view MIN_CARD_RANK = "min_card_rank";
    static constexpr std::string_view PLAYER_AMOUNT = "player_amount";
    static constexpr std::string_view MAX_BOT_ERROR_RATE = "max_bot_error_rate";
    static constexpr std::string_view DIFFICULTY_OVERRIDE = "difficulty_override";
    static constexpr std::string_view REMOVED_SUITS = "removed_suits";
    // Read by the location manager, not here.
    static constexpr std::string_view LOCATION_OVERRIDE = "location_override";

    // Both bounds of the bots' difficulty when neither an override range nor a dynamic
    // difficulty can be read.
    static constexpr int DEFAULT_DIFFICULTY_BOUND = 10;

    Utility::ConditionalDebug DEBUG_RULESCONTROLLER{true, "RulesController"};

    // The current defaults, replaced by every value of `gameParams` that can be read;
    // each key's outcome is logged on `debug`. Builds no deck configuration.
    static MatchParameters ReadGameParams(const MatchRules& gameParams,
                                          const Utility::ConditionalDebug& debug);

    int dynamicDifficultyLevel() const { return _parameters.dynamicDifficultyLevel; }
    // Read by no part of the match.
    ShuffleDifficulty tournamentDeckDifficultyLevel() const {
        return _parameters.tournamentDeckDifficultyLevel;
    }
    // Seconds.
    float initialTimeForMatch() const { return _parameters.initialTimeForMatch; }
    int ScoreHeartTaken() const { return _parameters.scoreHeartTaken; }
    int ScoreQueenSpadesTaken() const { return _parameters.scoreQueenSpadesTaken; }
    int ScoreShootingMoon() const { return _parameters.scoreShootingMoon; }
    // Read by no scoring rule.
    int ScoreShootingSun() const { return _parameters.scoreShootingSun; }
    int ScoreOpponentHeartTaken() const { return _parameters.scoreOpponentHeartTaken; }
    int ScoreOpponentQueenSpadesTaken() const { return _parameters.scoreOpponentQueenSpadesTaken; }
    const RoundScoreByPlaceTable& roundScoreByPlace() const {
        return _parameters.roundScoreByPlace;
    }
    int players_Amount() const { return _parameters.players_Amount; }
    int starPlayerMultiplier() const { return _parameters.starPlayerMultiplier; }
    int rounds_Amount() const { return _parameters.rounds_Amount; }
    // Points per second left at the end of the match.
    int score_RemainingTime() const { return _parameters.score_RemainingTime; }
    // Points per second left when the player quits.
    int score_QuittingTime() const { return _parameters.score_QuittingTime; }
    int min_difficulty() const { return _parameters.min_difficulty; }
    int max_difficulty() const { return _parameters.max_difficulty; }
    int max_bot_error_rate() const { return _parameters.max_bot_error_rate; }
    // A Rank value.
    int min_card_rank() const { return _parameters.min_card_rank; }
    const std::vector<Suit>& removed_suits() const { return _parameters.removed_suits; }
    const StreakWindows& streakWindows() const { return _parameters.streakWindows; }
    // Throws std::bad_optional_access when building it failed while waking up.
    const DeckConfiguration& CurrentDeckConfiguration() const {
        return _currentDeckConfiguration.value();
    }

    // The bonus for finishing `place` (0 = first) in hand `round` (0 = first); 0 outside
    // the table.
    int ScoreByPlace(int round, int place) const;
    int operator()(int round, int place) const { return ScoreByPlace(round, place); }
    // Seconds a streak of `streakCount` tricks stays open: 10000 below 1, the last window
    // for streaks longer than the windows.
    float FullWindowForStreakZone(int streakCount) const;

protected:
    // Reads the parameters and builds the deck configuration; the configuration's
    // std::out_of_range for an unplayable deck is not caught.
    void Awake() override;

private:
    // The tournament's parameters while a tournament match is in progress, else none.
    std::optional<MatchRules> FetchGameParams() const;

    MatchParameters _parameters;
    std::optional<DeckConfiguration> _currentDeckConfiguration;
};
