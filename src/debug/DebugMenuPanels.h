#pragma once

#include <string>
#include <vector>

#include "cards/Suit.h"
#include "debug/DebugMenuPanel.h"

// The debug menu's panels. Each binds its controls to one tuning value: the match
// defaults (RulesDefaults, which ignore the change unless the build allows non-shipping
// options), the table options of GlobalSettings, and the game-history display.

class DebugMenuTop_MatchTime : public DebugMenuPanel {
public:
    DebugMenuTop_MatchTime();
};

class DebugMenuTop_PlayerCount : public DebugMenuPanel {
public:
    DebugMenuTop_PlayerCount();
};

class DebugMenuTop_RoundsAmount : public DebugMenuPanel {
public:
    DebugMenuTop_RoundsAmount();
};

// The lowest rank left in the deck, labelled with the rank's name.
class DebugMenuTop_MinRank : public DebugMenuPanel {
public:
    DebugMenuTop_MinRank();
};

// One toggle per suit, on while the suit stays in the deck.
class DebugMenuTop_RemovedSuits : public DebugMenuPanel {
public:
    DebugMenuTop_RemovedSuits();

protected:
    void Start() override;

private:
    void SetSuitKept(Suit suit, bool kept);

    std::vector<Suit> _removedSuits;
};

class DebugMenuTop_OpponentDealTime : public DebugMenuPanel {
public:
    DebugMenuTop_OpponentDealTime();
};

class DebugMenuTop_RoundSummaryTime : public DebugMenuPanel {
public:
    DebugMenuTop_RoundSummaryTime();
};

// The three streak windows.
class DebugMenuTop_StreakTimings : public DebugMenuPanel {
public:
    DebugMenuTop_StreakTimings();
};

// The location every match is played in: 0 is "Random", n the n-th valid location.
class DebugMenuTop_Location : public DebugMenuPanel {
public:
    explicit DebugMenuTop_Location(std::vector<std::string> validLocations);

    // The slider's place of a location name: 0 for "" (and, after a Fail, for a name that
    // is no valid location).
    static int GetSliderValueForLevelName(const std::vector<std::string>& validLocations,
                                          const std::string& name);

private:
    std::vector<std::string> _validLocations;
};

class DebugMenuTop_ShowOpponentsCards : public DebugMenuPanel {
public:
    DebugMenuTop_ShowOpponentsCards();
};

class DebugMenuTop_SimultaneousDeal : public DebugMenuPanel {
public:
    DebugMenuTop_SimultaneousDeal();
};

class DebugMenuTop_EasyDeal : public DebugMenuPanel {
public:
    DebugMenuTop_EasyDeal();
};

class DebugMenuTop_FullRightTableau : public DebugMenuPanel {
public:
    DebugMenuTop_FullRightTableau();
};

class DebugMenuTop_ResetAllFtues : public DebugMenuPanel {
public:
    DebugMenuTop_ResetAllFtues();
};

class DebugMenuTop_ShowGameHistory : public DebugMenuPanel {
public:
    DebugMenuTop_ShowGameHistory();
};

// Kept from the menu's design; it changes nothing.
class DebugMenuTop_DynamicDifficulty : public DebugMenuPanel {
public:
    DebugMenuTop_DynamicDifficulty();
};

// Kept from the menu's design; it changes nothing.
class DebugMenuTop_UndoFee : public DebugMenuPanel {
public:
    DebugMenuTop_UndoFee();
};
