/*
 * Holds the expected content of the analytics events as constant data: name lists shared by
 * several events, a map from event name to list, and the sequence of the end-of-match report. The
 * lists are vectors, so comparing them checks order as well as content. The shared lists must stay
 * above kEvents, which copies them while it is being initialised. All of it is inline, so several
 * test files can include the header without clashing definitions.
 */
#pragma once

// What the dashboards expect of each event: its wire name and its variables' wire names
// in order, written out here by hand so that a change to the event definitions shows.
#include <map>
#include <string>
#include <vector>

namespace expected_analytics {

using Names = std::vector<std::string>;

// Serves the numbered match-start, cash-game and how-to events. SkillzMatchStart adds a name to it
// and HeartsGameStart lacks match_type, so those two are spelled out in the map.
inline const Names kShort = {"player_id", "session_id", "timestamp", "match_id", "match_type"};
// Has no timestamp, unlike kShort. TrickResult carries the same names in the same order but
// without elapsed_time_count, so a name changed here usually has to change there as well.
inline const Names kEndOfPlay = {"player_id",
                                 "session_id",
                                 "match_id",
                                 "match_type",
                                 "heart_receive_count",
                                 "heart_give_count",
                                 "heart_give_to_golden_opponent_count",
                                 "queen_spades_receive_count",
                                 "queen_spades_give_count",
                                 "queen_spades_givee_to_golden_opponent_count",
                                 "shoot_the_moon_count",
                                 "elapsed_time_count"};
// Identifies the promotion rather than the player: there is no player, session or match id in it.
inline const Names kPromo = {"xpromo_campaign_id", "xpromo_game_id", "xpromo_placement",
                             "timestamp", "install_source"};

// By event name.
inline const std::map<std::string, Names> kEvents = {
    {"InstallDAU",
     {"device_id", "session_id", "install_source", "timestamp", "country", "language",
      "application_version", "device_type", "device_os"}},
    {"SkillzMatchStart",
     {"player_id", "session_id", "timestamp", "match_id", "match_type", "dynamicdiff"}},
    {"HeartsGameStart", {"player_id", "session_id", "timestamp", "match_id"}},
    {"HeartsGameEnd", kEndOfPlay},
    {"FirstMatchStart", kShort},
    {"SecondMatchStart", kShort},
    {"ThirdMatchStart", kShort},
    {"FirstRewardScreen", kEndOfPlay},
    {"SecondRewardScreen", kEndOfPlay},
    {"ThirdRewardScreen", kEndOfPlay},
    {"FirstCashGameStart", kShort},
    {"SecondCashGameStart", kShort},
    {"EvnFirstRoundEnd", kEndOfPlay},
    {"SecondRoundEnd", kEndOfPlay},
    {"CardMove", {"session_id", "match_id"}},
    {"CardSkill", {"session_id", "match_id", "elapsed_time_count"}},
    {"HeartsGamePause",
     {"player_id", "session_id", "timestamp", "match_id", "match_type", "pause_count"}},
    {"xPromoShow", kPromo},
    {"xPromoTap", kPromo},
    {"TrickResult",
     {"player_id", "session_id", "match_id", "match_type", "heart_receive_count",
      "heart_give_count", "heart_give_to_golden_opponent_count", "queen_spades_receive_count",
      "queen_spades_give_count", "queen_spades_givee_to_golden_opponent_count",
      "shoot_the_moon_count"}},
    {"FirstHowTo", kShort},
    {"SecondHowTo", kShort},
    {"ThirdHowTo", kShort},
    {"FourthHowTo", kShort},
};

// The end-of-match report, in the order it is sent.
inline const Names kEndGameReport = {"HeartsGameEnd", "CardMove", "CardSkill", "HeartsGamePause",
                                     "TrickResult"};

}  // namespace expected_analytics
