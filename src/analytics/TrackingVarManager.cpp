/*
 * Keeps the values of the current match in one MatchVars and three longer-lived counters in
 * PlayerPrefs, and turns them into log lines and analytics events. Start claims the
 * single-instance slot and then makes this object the current ITrackingVarCounters, and OnDestroy
 * gives both up. The per-match increments change memory only. The match and reward hooks go
 * through IncrementStoredCounter and then SendMilestone, which picks an event by its position in a
 * list.
 */
#include "analytics/TrackingVarManager.h"

#include <cmath>
#include <span>
#include <string>

#include "analytics/AnalyticEvnNames.h"
#include "analytics/IAnalyticsEvents.h"
#include "platform/core/PlayerPrefs.h"
#include "services/ManagerInstance.h"

namespace {

using Registry = ManagerInstance<TrackingVarManager>;

// Logs `label` followed by the new value of a count.
void LogCount(std::string_view label, int value) {
    Utility::ConditionalDebugLog(TrackingVarManager::DEBUG_TRACKING_VAR_MANAGER,
                                 [&] { return std::string(label) + std::to_string(value); });
}

// Sends the event of `value` when it is one of the values `events` names, the first
// being `firstValue`.
void SendMilestone(std::span<const std::string_view> events, int value, int firstValue) {
    // With three events and firstValue 1, the values 1 to 3 pick indexes 0 to 2, while 0 fails the
    // first test and 4 fails the second (3 >= 3). The lower bound has to be tested before the cast
    // below, where a negative difference would become a huge index.
    if (value < firstValue || value - firstValue >= static_cast<int>(events.size()))
        return;
    IAnalyticsEvents::Current().SendEvent(events[static_cast<std::size_t>(value - firstValue)]);
}

}  // namespace

TrackingVarManager* TrackingVarManager::Instance() {
    return Registry::Get();
}

void TrackingVarManager::Start() {
    // A failed claim returns before SetCurrent, so a second instance does not take the counters
    // over from the registered one.
    if (!Registry::Claim(*this, {"TrackingVarManager recreation attempt", false}))
        return;
    ITrackingVarCounters::SetCurrent(this);
}

void TrackingVarManager::OnDestroy() {
    // Clears the current counters only when they are this object, so destroying an instance that
    // lost the claim leaves the registered one connected.
    if (&ITrackingVarCounters::Current() == this)
        ITrackingVarCounters::SetCurrent(nullptr);
    Registry::Release(*this);
}

void TrackingVarManager::ResetVars() {
    Utility::ConditionalDebugLog(DEBUG_TRACKING_VAR_MANAGER, "TrackingVarManager ResetVars()");
    // A fresh MatchVars brings every field back to its initialiser, so a field added to the struct
    // is reset without a change here. The stored counters live outside it and keep their values.
    _match = {};
}

void TrackingVarManager::SetGameResult(std::string_view result) {
    if (_match.gameResult == kGameUnknown)
        _match.gameResult = result;
}

void TrackingVarManager::SetElapsedTime(float seconds) {
    // 59.9 becomes 59. The floor matters below zero only, where the cast alone would round towards
    // zero.
    _match.elapsedTime = static_cast<int>(std::floor(seconds));
}

void TrackingVarManager::SetGameCompleted(bool completed) {
    _match.gameComplete = completed;
}

void TrackingVarManager::IncrementPauseCount() {
    ++_match.pauseCount;
}

void TrackingVarManager::IncrementHeartReceiveCount(int amount) {
    _match.heartReceiveCount += amount;
    LogCount("[Analytics] heart receive count: ", _match.heartReceiveCount);
}

void TrackingVarManager::IncrementHeartGiveCount(int amount, bool isGoldenOpponent) {
    // Hearts given to the golden opponent go to their own count and not to heartGiveCount, so the
    // total given is the sum of the two.
    if (isGoldenOpponent) {
        _match.heartGiveToGoldenOpponentCount += amount;
        LogCount("[Analytics] heart give to golden opponent count: ",
                 _match.heartGiveToGoldenOpponentCount);
        return;
    }
    _match.heartGiveCount += amount;
    LogCount("[Analytics] heart give count: ", _match.heartGiveCount);
}

void TrackingVarManager::IncrementQueenOfSpadesReceiveCount() {
    ++_match.queenSpadesReceiveCount;
    LogCount("[Analytics] queen of spades receive count: ", _match.queenSpadesReceiveCount);
}

void TrackingVarManager::IncrementQueenOfSpadesGiveCount(bool isGoldenOpponent) {
    if (isGoldenOpponent) {
        ++_match.queenSpadesGiveToGoldenOpponentCount;
        LogCount("[Analytics]queen of spades give to golden opponent count: ",
                 _match.queenSpadesGiveToGoldenOpponentCount);
        return;
    }
    ++_match.queenSpadesGiveCount;
    LogCount("[Analytics] queen of spades give count: ", _match.queenSpadesGiveCount);
}

void TrackingVarManager::IncrementShootTheMoonCount() {
    ++_match.shootTheMoonCount;
    LogCount("[Analytics] shoot the moon count: ", _match.shootTheMoonCount);
}

int TrackingVarManager::IncrementStoredCounter(int& counter, std::string_view key) {
    // A negative counter means it has not been read yet. With 4 stored, the first call reads 4,
    // then keeps and writes 5; later calls skip the read and go on from memory. With nothing
    // stored the default 0 makes the first count 1.
    if (counter < 0)
        counter = platform::PlayerPrefs::GetInt(key, 0);
    ++counter;
    platform::PlayerPrefs::SetInt(key, counter);
    return counter;
}

void TrackingVarManager::OnMatchStart(bool usingRealCash) {
    // The cash count is written without a save of its own: the next save writes it.
    if (usingRealCash) {
        const int count = IncrementStoredCounter(_cashGameCount, kCashGameCountKey);
        SendMilestone(AnalyticEvnNames::CashGameStarts, count, 1);
        LogCount("[Analytics] cashGameCount: ", count);
        // Leaving here keeps cash matches out of _matchCount and its milestones.
        return;
    }
    const int count = IncrementStoredCounter(_matchCount, kMatchCountKey);
    // Saved before the milestone goes out, so the count is already stored when the event is sent.
    platform::PlayerPrefs::Save();
    SendMilestone(AnalyticEvnNames::MatchStarts, count, 1);
    LogCount("[Analytics] matchCount: ", count);
}

void TrackingVarManager::OnMatchReward() {
    const int count = IncrementStoredCounter(_rewardCount, kRewardCountKey);
    platform::PlayerPrefs::Save();
    SendMilestone(AnalyticEvnNames::RewardScreens, count, 1);
    LogCount("[Analytics] rewardCount: ", count);
}

void TrackingVarManager::OnHowToPanelDisplayed(int panel) {
    SendMilestone(AnalyticEvnNames::HowToPages, panel, 1);
}

void TrackingVarManager::SendEndOfRoundReport(int round) {
    // Rounds count from 0, unlike the other milestones, so round 0 picks the first event.
    SendMilestone(AnalyticEvnNames::RoundEnds, round, 0);
}

void TrackingVarManager::SendEndGameReport() {
    for (const std::string_view event :
         {AnalyticEvnNames::EvnHeartsGameEnd, AnalyticEvnNames::EvnCardMove,
          AnalyticEvnNames::EvnGameSkill, AnalyticEvnNames::EvnHeartsGamePause,
          AnalyticEvnNames::EvnTrickResult})
        IAnalyticsEvents::Current().SendEvent(event);
}
