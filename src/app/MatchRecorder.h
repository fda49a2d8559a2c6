#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "app/MatchRecord.h"
#include "engine/EventCallback.h"

class BasePlayer;
class IEventInfo;
class ScoreController;

// Listens on the bus for one match and writes its hands into a MatchRecord: the
// golden opponent and (when tracing) the deal at each hand's start, the passes and
// tricks as they happen, and each seat's points, totals and place from the players'
// trackers when the hand's results are announced.
//
// Subscribe it before the game is created: the first hand starts with "OnGameStart".
class MatchRecorder {
public:
    MatchRecorder(MatchRecord& record, const ScoreController& scoreController, bool trace);
    ~MatchRecorder();
    MatchRecorder(const MatchRecorder&) = delete;
    MatchRecorder& operator=(const MatchRecorder&) = delete;

    // The match is over: a hand still in play keeps the penalty points taken so far and
    // is marked unfinished.
    void EndMatch();
    // The match's players in seat order, once "OnGameStart" has been heard.
    const std::vector<const BasePlayer*>& Players() const { return _players; }

private:
    // One list serves subscribing and unsubscribing, so the two cannot drift apart.
    std::vector<std::pair<std::string_view, EventCallback>> Subscriptions();

    void OnGameStart(const void* sender, const IEventInfo* info);
    void OnNewRoundStart(const void* sender, const IEventInfo* info);
    void OnCardsPassed(const void* sender, const IEventInfo* info);
    void OnTrickCollected(const void* sender, const IEventInfo* info);
    void OnShootingToTheMoon(const void* sender, const IEventInfo* info);
    void OnRoundResults(const void* sender, const IEventInfo* info);

    // Begins hand `index` as dealt.
    void StartHand(int index);
    // Each seat's points of the hand so far and in the match.
    void RecordPoints(MatchRecord::Hand& hand) const;
    // The seat of a player of this match; -1 for anybody else.
    int SeatOf(const BasePlayer* player) const;
    MatchRecord::Hand& CurrentHand() { return _record.hands.back(); }

    MatchRecord& _record;
    const ScoreController& _scoreController;
    const bool _trace;
    // In seat order, from "OnGameStart".
    std::vector<const BasePlayer*> _players;
};
