#pragma once

#include <array>
#include <string_view>

// The names of the analytics event types the tracking sends, as IAnalyticsEvents
// receives them. The analytics manager maps each to its event and wire name (the third
// round's end has none yet).
struct AnalyticEvnNames {
    static constexpr std::string_view EvnHeartsGameEnd = "EvnHeartsGameEnd";
    static constexpr std::string_view EvnCardMove = "EvnCardMove";
    static constexpr std::string_view EvnGameSkill = "EvnGameSkill";
    static constexpr std::string_view EvnHeartsGamePause = "EvnHeartsGamePause";
    static constexpr std::string_view EvnTrickResult = "EvnTrickResult";
    // The match scene opened; the intro started the game.
    static constexpr std::string_view EvnSkillzMatchStart = "EvnSkillzMatchStart";
    static constexpr std::string_view EvnHeartsGameStart = "EvnHeartsGameStart";
    // A banner of another game was shown; tapped.
    static constexpr std::string_view EvnxPromoShow = "EvnxPromoShow";
    static constexpr std::string_view EvnxPromoTap = "EvnxPromoTap";

    // Milestones, indexed by the count (or page, or hand) less one.
    static constexpr std::array<std::string_view, 3> MatchStarts = {
        "EvnFirstMatchStart", "EvnSecondMatchStart", "EvnThirdMatchStart"};
    static constexpr std::array<std::string_view, 2> CashGameStarts = {"EvnFirstCashGameStart",
                                                                       "EvnSecondCashGameStart"};
    static constexpr std::array<std::string_view, 3> RewardScreens = {
        "EvnFirstRewardScreen", "EvnSecondRewardScreen", "EvnThirdRewardScreen"};
    static constexpr std::array<std::string_view, 4> HowToPages = {
        "EvnFirstHowTo", "EvnSecondHowTo", "EvnThirdHowTo", "EvnFourthHowTo"};
    static constexpr std::array<std::string_view, 3> RoundEnds = {
        "EvnFirstRoundEnd", "EvnSecondRoundEnd", "EvnThirdRoundEnd"};
};
