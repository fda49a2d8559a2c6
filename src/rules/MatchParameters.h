#pragma once

#include <vector>

#include "cards/ShuffleDifficulty.h"
#include "cards/Suit.h"
#include "rules/RulesDefaults.h"

// The values one match is played with: the defaults, replaced by whatever the
// tournament's parameters set. A plain copy: later changes of the defaults leave it alone.
struct MatchParameters {
    int dynamicDifficultyLevel = 0;
    ShuffleDifficulty tournamentDeckDifficultyLevel = ShuffleDifficulty::All;
    float initialTimeForMatch = 0.0f;
    int scoreHeartTaken = 0;
    int scoreQueenSpadesTaken = 0;
    int scoreShootingMoon = 0;
    int scoreShootingSun = 0;
    int scoreOpponentHeartTaken = 0;
    int scoreOpponentQueenSpadesTaken = 0;
    RoundScoreByPlaceTable roundScoreByPlace{};
    int players_Amount = 0;
    int starPlayerMultiplier = 0;
    int rounds_Amount = 0;
    int score_RemainingTime = 0;
    int score_QuittingTime = 0;
    // No default: 0 unless the parameters set them.
    int min_difficulty = 0;
    int max_difficulty = 0;
    int max_bot_error_rate = 0;
    // A Rank value.
    int min_card_rank = 0;
    std::vector<Suit> removed_suits;
    StreakWindows streakWindows{};

    // Every value as RulesDefaults has it now.
    static MatchParameters FromDefaults();

    bool operator==(const MatchParameters&) const = default;
};
