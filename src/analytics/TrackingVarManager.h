#pragma once

#include <string>
#include <string_view>

#include "rules/ITrackingVarCounters.h"
#include "services/Manager.h"
#include "services/UtilityLogging.h"

// Counts what happened in the current match (penalty cards given and received, pauses,
// moon shots, how it ended) for the analytics variables, keeps the stored counts of
// matches, cash matches and reward screens, and sends the milestone and end-of-match
// events through IAnalyticsEvents. One instance, under the managers' root; while it is
// the instance it is also ITrackingVarCounters::Current(), so the human's score
// tracking feeds it.
class TrackingVarManager : public Manager, public ITrackingVarCounters {
public:
    static inline Utility::ConditionalDebug DEBUG_TRACKING_VAR_MANAGER{false, "TrackingVarManager"};

    static constexpr std::string_view kGameQuit = "aborted";
    static constexpr std::string_view kGameFinished = "finished";
    static constexpr std::string_view kGameRanOutOfTime = "ranOutOfTime";
    static constexpr std::string_view kGameUnknown = "UnknownValue";

    // Stored-preference keys of the counters that persist across runs.
    static constexpr std::string_view kMatchCountKey = "_matchCount";
    static constexpr std::string_view kRewardCountKey = "_rewardCount";
    static constexpr std::string_view kCashGameCountKey = "_cashGameCount";

    // The registered manager, or null.
    static TrackingVarManager* Instance();

    // Zeroes every value of the match, the result back to kGameUnknown.
    void ResetVars();
    // Only while the result is still kGameUnknown: the first reason a match ends wins.
    void SetGameResult(std::string_view result);
    // Kept in whole seconds, rounded down.
    void SetElapsedTime(float seconds);
    void SetGameCompleted(bool completed);
    void IncrementPauseCount();

    void IncrementHeartReceiveCount(int amount) override;
    void IncrementHeartGiveCount(int amount, bool isGoldenOpponent) override;
    void IncrementQueenOfSpadesReceiveCount() override;
    void IncrementQueenOfSpadesGiveCount(bool isGoldenOpponent) override;
    void IncrementShootTheMoonCount() override;

    const std::string& GameResult() const { return _match.gameResult; }
    int ElapsedTime() const { return _match.elapsedTime; }
    bool GameComplete() const { return _match.gameComplete; }
    int PauseCount() const { return _match.pauseCount; }
    int HeartReceiveCount() const { return _match.heartReceiveCount; }
    int HeartGiveCount() const { return _match.heartGiveCount; }
    int QueenSpadesReceiveCount() const { return _match.queenSpadesReceiveCount; }
    int QueenSpadesGiveCount() const { return _match.queenSpadesGiveCount; }
    int HeartGiveToGoldenOpponentCount() const { return _match.heartGiveToGoldenOpponentCount; }
    int QueenSpadesGiveToGoldenOpponentCount() const {
        return _match.queenSpadesGiveToGoldenOpponentCount;
    }
    int ShootTheMoonCount() const { return _match.shootTheMoonCount; }

    // The tournament service started a match: counts it and sends the first matches'
    // milestones (the first two for cash matches, the first three otherwise).
    void OnMatchStart(bool usingRealCash);
    // The outro's reward screen: counts it and sends the first three's milestones.
    void OnMatchReward();
    // How-to-play pages 1 to 4 send their event; other numbers nothing.
    void OnHowToPanelDisplayed(int panel);
    // Hands 0 to 2 send their event; others nothing.
    void SendEndOfRoundReport(int round);
    // The end-of-match events, in the order the dashboards expect.
    void SendEndGameReport();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct MatchVars {
        std::string gameResult{kGameUnknown};
        int elapsedTime = 0;
        bool gameComplete = false;
        int pauseCount = 0;
        int heartReceiveCount = 0;
        int heartGiveCount = 0;
        int queenSpadesReceiveCount = 0;
        int queenSpadesGiveCount = 0;
        int heartGiveToGoldenOpponentCount = 0;
        int queenSpadesGiveToGoldenOpponentCount = 0;
        int shootTheMoonCount = 0;
    };

    // Reads the stored count on first use, then counts one more and stores it (unsaved).
    static int IncrementStoredCounter(int& counter, std::string_view key);

    MatchVars _match;
    // -1 until read from the stored preferences.
    int _matchCount = -1;
    int _rewardCount = -1;
    int _cashGameCount = -1;
};
