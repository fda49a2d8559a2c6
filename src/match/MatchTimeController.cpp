/*
 * Turns frame steps into a countdown and picks cues from each change of the remaining time. Step
 * ignores a stopped clock, sends a held one to FreezeStep, and otherwise subtracts the step and
 * gives the new and old time to ThresholdCues, as AddPlayTime also does. Named and timed freezes
 * draw their references from one counter, so the two kinds do not share a number. The event
 * handlers change only the running flag and the named freezes.
 */
#include "match/MatchTimeController.h"

#include <string>

#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "engine/events/FtueStateUpdate.h"
#include "match/IMatchTutorials.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenGroups.h"
#include "rules/RulesController.h"
#include "services/HapticsManager.h"
#include "services/ScreenTexts.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"
#include "services/UserData.h"
#include "services/UserDataManager.h"
#include "table/flyouts/TextFlyoutManager.h"

namespace {

constexpr const char* kTenSecondsEffect = "ColorEffect";
constexpr const char* kThirtySecondsEffect = "PulseEffect";

void DefaultVibration() {
    if (const HapticsManager* haptics = HapticsManager::Instance())
        haptics->DefaultVibrate();
}

void Flyout(std::string_view style, std::string_view english) {
    if (TextFlyoutManager* flyouts = TextFlyoutManager::Instance())
        flyouts->RequestTextFlyout(style, ScreenTexts::Get(english), std::nullopt, std::nullopt);
}

bool HasCompletedThirtySecondsTutorial() {
    const UserData* userData = UserDataManager::UserDataInstance();
    return userData != nullptr && userData->completedFTUI_FirstTimerHits30Seconds();
}

}  // namespace

// Rules on the same object replace a time set earlier through SetInitialPlayTime; without them
// that time stays, 1 second by default.
void MatchTimeController::Start() {
    if (const RulesController* rules = gameObject().GetComponent<RulesController>())
        _timeRemainingForPlay = rules->initialTimeForMatch();
    Subscribe(true);
}

void MatchTimeController::OnDestroy() {
    Subscribe(false);
}

// A repeated call with the same value does nothing. The callbacks hold this object's address, so
// OnDestroy must take them off the bus.
void MatchTimeController::Subscribe(bool subscribe) {
    if (_subscribed == subscribe)
        return;
    _subscribed = subscribe;
    EventSystemHandler::Instance().SetSubscribed(
        subscribe,
        {
            {EventsIDs::ON_ROUND_RESULTS,
             EventCallback::Bind<&MatchTimeController::OnRoundResults>(this)},
            {EventsIDs::ON_DEALING_ANIMATION_COMPLETE,
             EventCallback::Bind<&MatchTimeController::OnDealingAnimationComplete>(this)},
            {EventsIDs::ON_FTUE_STATE_UPDATE,
             EventCallback::Bind<&MatchTimeController::OnFtueStateUpdate>(this)},
        });
}

void MatchTimeController::OnRoundResults(const void*, const IEventInfo*) {
    FreezeTimerNamed(kRoundResultFreeze, false);
}

// Lifts just the hold from the results: a tutorial or timed freeze still stops the countdown. At
// the first deal there may be no such hold, and cancelling an absent name does nothing.
void MatchTimeController::OnDealingAnimationComplete(const void*, const IEventInfo*) {
    gameTimerRunning = true;
    CancelFreeze(std::string_view(kRoundResultFreeze));
}

void MatchTimeController::OnFtueStateUpdate(const void*, const IEventInfo* info) {
    // A missing payload or one of another type casts to null and ends the tutorial hold, as does a
    // state other than ACTIVE.
    const auto* update = dynamic_cast<const FtueStateUpdate*>(info);
    if (update != nullptr && update->State == FtueStateUpdate::ACTIVE)
        FreezeTimerNamed(kInGameFtueFreeze, false);
    else
        CancelFreeze(std::string_view(kInGameFtueFreeze));
}

int MatchTimeController::FreezeTimerNamed(std::string_view freezeName, bool) {
    const int reference = ++freezeTimerReference;
    activeFreezes_named.insert_or_assign(std::string(freezeName), reference);
    return reference;
}

int MatchTimeController::FreezeTimerUnnamed() {
    // The name needs the number before FreezeTimerNamed takes it: with the counter at 4 the freeze
    // is "unnamed - 5" and the returned reference is 5. Advancing the counter here too would make
    // them differ.
    const int reference = freezeTimerReference + 1;
    return FreezeTimerNamed(kUnnamedFreezePrefix + std::to_string(reference), false);
}

int MatchTimeController::FreezeTimerTimed(float timeToFreeze) {
    const int reference = ++freezeTimerReference;
    activeFreezes_timed[reference] = timeToFreeze;
    return reference;
}

void MatchTimeController::CancelFreeze(std::string_view freezeName) {
    if (const auto found = activeFreezes_named.find(freezeName); found != activeFreezes_named.end())
        activeFreezes_named.erase(found);
}

void MatchTimeController::CancelFreeze(int freezeReference) {
    activeFreezes_timed.erase(freezeReference);
    // A name frozen again carries the newer reference, so cancelling by the older one leaves the
    // hold in place.
    std::erase_if(activeFreezes_named,
                  [freezeReference](const auto& entry) { return entry.second == freezeReference; });
}

void MatchTimeController::AntiBackgroundExploitMeasures(float) {
    Utility::ConditionalDebugLog(DEBUG_TIME, "Backgrounding penalty");
}

void MatchTimeController::AddPlayTime(float moreTime) {
    // This covers the wait after zero as well: at -0.5 added time is ignored, so a match that ran
    // out cannot resume.
    if (_timeRemainingForPlay <= 0.0f)
        return;
    const float oldTime = _timeRemainingForPlay;
    _timeRemainingForPlay += moreTime;
    ThresholdCues(_timeRemainingForPlay, oldTime);
}

void MatchTimeController::Update() {
    Step(platform::Time::deltaTime());
}

void MatchTimeController::Step(float deltaTime) {
    if (!gameTimerRunning)
        return;
    if (freezeActive()) {
        FreezeStep(deltaTime);
    } else {
        const float oldTime = _timeRemainingForPlay;
        _timeRemainingForPlay = oldTime - deltaTime;
        // Stands still under a freeze, unlike _rawTimeSinceStart below, which counts held time but
        // not time while the clock is stopped.
        _timeSinceLastStreakEvent += deltaTime;
        ThresholdCues(_timeRemainingForPlay, oldTime);
        // With a delay of 1 second the event starts below -1, not at -1 exactly.
        if (_timeRemainingForPlay < -delayAfterMatchIsOver)
            EventSystemHandler::Instance().DispatchEvent(EventsIDs::GAME_TIME_ENDED, this);
    }
    _rawTimeSinceStart += deltaTime;
}

void MatchTimeController::FreezeStep(float deltaTime) {
    if (!activeFreezes_named.empty())
        return;
    // Spent freezes go before the rest are reduced, so one that reaches zero still holds the clock
    // for one more step. Alone, a freeze of 0.5 with steps of 0.25 falls to 0.25, then 0, is
    // removed on the third step, and the countdown resumes on the fourth.
    std::erase_if(activeFreezes_timed, [](const auto& entry) { return entry.second <= 0.0f; });
    for (auto& [reference, remaining] : activeFreezes_timed)
        remaining = remaining - deltaTime > 0.0f ? remaining - deltaTime : 0.0f;
}

void MatchTimeController::PlayTimeDisplayEffect(std::string_view group) const {
    if (platform::TweenGroups* display = _timeDisplay.Get())
        display->Play(group);
}

void MatchTimeController::ThresholdCues(float newTime, float oldTime) {
    // A frame of no time crosses no mark; most frames of a simulated match are such.
    if (newTime == oldTime)
        return;
    // Landing on the mark counts and leaving it does not, so a mark fires once per fall: 10.2 to
    // 10.0 crosses 10, and the next step from 10.0 to 9.8 does not.
    const auto downThrough = [newTime, oldTime](float mark) {
        return newTime <= mark && mark < oldTime;
    };
    const auto upThrough = [newTime, oldTime](float mark) {
        return oldTime <= mark && mark < newTime;
    };

    // Time given back never repeats a cue.
    if (upThrough(30.0f) || upThrough(10.0f))
        return;
    // One change gives at most one cue, and zero is tested first: a step from 3.2 to -0.1
    // announces only that time is out.
    if (downThrough(0.0f)) {
        Flyout(TextFlyoutManager::outOfTime, "Out of time!");
        DefaultVibration();
        return;
    }
    if (downThrough(11.0f)) {
        // Added time does not reset the flag: raised from 10.5 to 20, the clock falls through 11
        // again without the sound. The effect, flyout and vibration at 10 have no such flag.
        if (!elevenSecondTimerPassedOnce) {
            elevenSecondTimerPassedOnce = true;
            SoundManager::PlaySoundAndForget(SoundNames::TEN_SECONDS_LEFT_TRANSITION);
        }
        return;
    }
    if (downThrough(10.0f)) {
        PlayTimeDisplayEffect(kTenSecondsEffect);
        Flyout(TextFlyoutManager::baseStyle, "10 SECONDS LEFT!");
        DefaultVibration();
        return;
    }
    if (downThrough(31.0f)) {
        if (!thirtyOneSecondTimerPassedOnce) {
            thirtyOneSecondTimerPassedOnce = true;
            SoundManager::PlaySoundAndForget(SoundNames::THIRTY_SECONDS_LEFT_TRANSITION);
        }
        return;
    }
    if (downThrough(30.0f)) {
        PlayTimeDisplayEffect(kThirtySecondsEffect);
        if (HasCompletedThirtySecondsTutorial())
            Flyout(TextFlyoutManager::baseStyle, "30 SECONDS LEFT!");
        else
            IMatchTutorials::Current().RequestInGameMoment(
                TutorialMoments::FirstTimerHits30Seconds);
        DefaultVibration();
        if (!thirtySecondTimerPassedOnce) {
            thirtySecondTimerPassedOnce = true;
            SoundManager::RequestBGMusic(SoundNames::GAMEPLAY_MUSIC_30S,
                                         eBGMusicStartMode::eAlways);
        }
        return;
    }
    static constexpr std::pair<float, const char*> kLastSeconds[] = {
        {3.0f, "3 SECONDS"}, {2.0f, "2 SECONDS"}, {1.0f, "1 SECOND"}};
    // Marks run from high to low, so a step from 2.5 to 0.5 shows "2 SECONDS" and not the last
    // one.
    for (const auto& [mark, text] : kLastSeconds) {
        if (downThrough(mark)) {
            Flyout(TextFlyoutManager::baseStyle, text);
            DefaultVibration();
            return;
        }
    }
}
