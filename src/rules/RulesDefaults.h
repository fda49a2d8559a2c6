#pragma once

#include <array>
#include <vector>

#include "cards/ShuffleDifficulty.h"
#include "cards/Suit.h"

// Bonus points by finishing place: one row per hand (first hand first), one column per
// place (first place first).
using RoundScoreByPlaceTable = std::array<std::array<int, 4>, 3>;
// How long a trick streak stays open, in seconds, by streak length (first window first).
using StreakWindows = std::array<float, 3>;

// The values a match is played with when the tournament does not set them. The debug
// menu may replace some of them for the next match; those overrides only take effect
// while GlobalSettings::ALLOW_NON_SHIPPING is set, so a shipping build keeps these.
class RulesDefaults {
public:
    static float defaultTimeForMatch() { return _values._defaultTimeForMatch; }
    static int defaultSkillzDynamicDifficulty() { return _values._defaultSkillzDynamicDifficulty; }
    static int defaultScoreHeartTaken() { return _values._defaultScoreHeartTaken; }
    static int defaultScoreQueenSpadesTaken() { return _values._defaultScoreQueenSpadesTaken; }
    static int defaultScoreShootingMoon() { return _values._defaultScoreShootingMoon; }
    static int defaultScoreShootingSun() { return _values._defaultScoreShootingSun; }
    static int defaultScoreOpponentHeartTaken() { return _values._defaultScoreOpponentHeartTaken; }
    static int defaultScoreOpponentQueenSpadesTaken() {
        return _values._defaultScoreOpponentQueenSpadesTaken;
    }
    static const RoundScoreByPlaceTable& defaultRoundScoreByPlace() {
        return _values._defaultRoundScoreByPlace;
    }
    static int defaultPlayersAmount() { return _values._defaultPlayersAmount; }
    static int defaultStarPlayerMultiplier() { return _values._defaultStarPlayerMultiplier; }
    static int defaultRoundsAmount() { return _values._defaultRoundsAmount; }
    // Points per second of match time left at the end.
    static int defaultScoreRemainingTime() { return _values._defaultScoreRemainingTime; }
    // Points per second of match time left when the player quits.
    static int defaultScoreQuittingTime() { return _values._defaultScoreQuittingTime; }
    static const StreakWindows& defaultStreakWindows() { return _values.defaultStreakWindows; }
    // Card animation duration of the table; its other card motions are fractions of it.
    static float defaultOpponentDealTime() { return _values._defaultOpponentDealTime; }
    static float defaultRoundSummaryTime() { return _values._defaultRoundSummaryTime; }
    static float defaultRoundSummaryAnimationTime() {
        return _values._defaultRoundSummaryAnimationTime;
    }
    static ShuffleDifficulty defaultTournamentDeckLevel() {
        return _values._defaultTournamentDeckLevel;
    }
    // A Rank value: every rank below it leaves the deck.
    static int DefaultMinCardRank() { return _values._defaultMinCardRank; }
    static const std::vector<Suit>& defaultRemovedSuits() { return _values._defaultRemovedSuits; }

    // Developer overrides (debug menu). Each does nothing unless
    // GlobalSettings::ALLOW_NON_SHIPPING is set; the next match's controller reads them.
    static void OverrideDefaultTimeForMatch(float seconds);
    static void OverrideDynamicDifficulty(int level);
    static void OverrideDefaultPlayerAmount(int players);
    static void OverrideDefaultRoundAmount(int rounds);
    // A slot outside the windows is ignored.
    static void OverrideStreakTimingForWindow(int slot, float seconds);
    static void OverrideDefaultOpponentDealTime(float seconds);
    static void OverrideDeefaultRoundSummaryTime(float seconds);
    static void OverrideDefaultMinCardRank(int rank);
    static void OverrideDefaultRemovedSuits(std::vector<Suit> suits);

    // Puts every default back to its shipping value (test teardown).
    static void RestoreShippingValues();

private:
    struct Values {
        float _defaultTimeForMatch = 300.0f;
        int _defaultSkillzDynamicDifficulty = 5;
        int _defaultScoreHeartTaken = -25;
        int _defaultScoreQueenSpadesTaken = -500;
        int _defaultScoreShootingMoon = 15000;
        int _defaultScoreShootingSun = 25000;
        int _defaultScoreOpponentHeartTaken = 100;
        int _defaultScoreOpponentQueenSpadesTaken = 1300;
        RoundScoreByPlaceTable _defaultRoundScoreByPlace = {{
            {1000, 500, 250, 0},
            {2000, 1000, 500, 0},
            {7000, 4500, 1750, 0},
        }};
        int _defaultPlayersAmount = 4;
        int _defaultStarPlayerMultiplier = 2;
        int _defaultRoundsAmount = 3;
        int _defaultScoreRemainingTime = 111;
        int _defaultScoreQuittingTime = 22;
        StreakWindows defaultStreakWindows = {8.0f, 6.0f, 4.0f};
        float _defaultOpponentDealTime = 0.3f;
        float _defaultRoundSummaryTime = 8.0f;
        float _defaultRoundSummaryAnimationTime = 1.0f;
        ShuffleDifficulty _defaultTournamentDeckLevel = ShuffleDifficulty::All;
        int _defaultMinCardRank = 0;
        std::vector<Suit> _defaultRemovedSuits;
    };

    static Values _values;
};
