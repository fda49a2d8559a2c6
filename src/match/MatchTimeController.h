#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/tween/TweenGroups.h"
#include "services/ITimerFreezes.h"
#include "services/UtilityLogging.h"

class IEventInfo;

// The match clock, beside the match controller. It counts the play time down while the
// game is playable and no freeze holds it, gives the countdown cues as the time crosses
// their thresholds and announces "OnGameTimeEnded" each frame once the time is more
// than delayAfterMatchIsOver below zero, until the match controller stops it.
// - Named freezes last until cancelled; timed ones run out by themselves, but only
//   while no named freeze holds the clock.
// - The clock starts at each animated deal and is held from each hand's results until
//   the next deal is shown; in-game tutorials hold it too.
class MatchTimeController : public platform::Component, public ITimerFreezes {
public:
    Utility::ConditionalDebug DEBUG_TIME{true, "MatchTimeController"};

    static constexpr const char* kRoundResultFreeze = "RoundResult";
    static constexpr const char* kInGameFtueFreeze = "InGameFtue";
    static constexpr const char* kUnnamedFreezePrefix = "unnamed - ";

    float delayAfterMatchIsOver = 1.0f;

    void StartTimer() { gameTimerRunning = true; }
    void StopTimer() { gameTimerRunning = false; }
    bool IsTimerRunning() const { return gameTimerRunning; }
    void SetInitialPlayTime(float initialTime) { _timeRemainingForPlay = initialTime; }
    // Only while time remains; the cues fire for the change.
    void AddPlayTime(float moreTime);

    // Replaces the reference of a freeze of the same name. `unpaired` has no effect.
    int FreezeTimerNamed(std::string_view freezeName, bool unpaired) override;
    int FreezeTimerUnnamed();
    int FreezeTimerTimed(float timeToFreeze);
    void CancelFreeze(std::string_view freezeName) override;
    // The timed freeze with this reference and every named one that holds it.
    void CancelFreeze(int freezeReference);
    void MarkStreakEvent() { _timeSinceLastStreakEvent = 0.0f; }
    // Costs nothing: the line only says it happened.
    void AntiBackgroundExploitMeasures(float penaltyTime);

    float timeRemainingForPlay() const { return _timeRemainingForPlay; }
    float rawTimeSinceStart() const { return _rawTimeSinceStart; }
    float timeSinceLastStreakEvent() const { return _timeSinceLastStreakEvent; }
    bool freezeActive() const {
        return !activeFreezes_named.empty() || !activeFreezes_timed.empty();
    }

    // The time display whose tween groups "ColorEffect" and "PulseEffect" play at the
    // 10 and 30 second marks; none without a table.
    void SetTimeDisplay(platform::TweenGroups* display) { _timeDisplay = display; }

    // Advances the clock by `deltaTime`, as a frame does.
    void Step(float deltaTime);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FreezeStep(float deltaTime);
    // The first cue whose threshold the change from `oldTime` to `newTime` crosses.
    void ThresholdCues(float newTime, float oldTime);
    void PlayTimeDisplayEffect(std::string_view group) const;

    void OnRoundResults(const void* sender, const IEventInfo* info);
    void OnDealingAnimationComplete(const void* sender, const IEventInfo* info);
    void OnFtueStateUpdate(const void* sender, const IEventInfo* info);
    void Subscribe(bool subscribe);

    int freezeTimerReference = 0;
    std::map<std::string, int, std::less<>> activeFreezes_named;
    std::map<int, float> activeFreezes_timed;
    bool gameTimerRunning = false;
    float _rawTimeSinceStart = 0.0f;
    float _timeRemainingForPlay = 1.0f;
    float _timeSinceLastStreakEvent = 0.0f;
    bool thirtySecondTimerPassedOnce = false;
    bool elevenSecondTimerPassedOnce = false;
    bool thirtyOneSecondTimerPassedOnce = false;
    bool _subscribed = false;
    platform::ObjectRef<platform::TweenGroups> _timeDisplay;
};
