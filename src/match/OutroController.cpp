/*
 * Plays the closing score sequence and makes sure it can be cut short at any point by the
 * submission. BeginOutro arms the submission, fills and shows the panel, queues the tones and
 * starts RollUpSequence, which counts the total up after a wait. The "done" button and a loss of
 * focus both lead to SubmitScore, which ends whatever is still running before it passes the score
 * on. The panel is optional throughout; without it the sounds, tracking and submission still run.
 */
#include "match/OutroController.h"

#include <string>

#include "analytics/TrackingVarManager.h"
#include "engine/EventSystemHandler.h"
#include "match/MatchController.h"
#include "match/OutroRoot.h"
#include "match/SkillzHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SequenceWaits.h"
#include "platform/tween/TweenGroups.h"
#include "rules/ScoreController.h"
#include "sdk/ITournamentService.h"
#include "sdk/TournamentService.h"
#include "services/GlobalSettings.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"

namespace {

constexpr const char* kTopLevelMenuScene = "Menu - Placeholder Top Level";

struct TimedSound {
    std::string_view name;
    float volume;
    float delaySeconds;
};

// The breakdown's rising tones; the last one sounds twice.
constexpr TimedSound kBreakdownSounds[] = {
    {SoundNames::POINTS_MULTIPLIER_01, 1.0f, 0.0f}, {SoundNames::POINTS_MULTIPLIER_02, 0.5f, 0.3f},
    {SoundNames::POINTS_MULTIPLIER_03, 0.5f, 0.8f}, {SoundNames::POINTS_MULTIPLIER_04, 0.5f, 1.5f},
    {SoundNames::POINTS_MULTIPLIER_05, 0.5f, 2.1f}, {SoundNames::POINTS_MULTIPLIER_06, 0.5f, 2.7f},
    {SoundNames::POINTS_MULTIPLIER_06, 0.5f, 3.2f},
};

}  // namespace

void OutroController::Start() {
    _scoreController = gameObject().GetComponent<ScoreController>();
    if (OutroRoot* panel = EndGamePanel.Get()) {
        panel->Show(false);
        panel->ConnectOutroController(this, _scoreController.Get());
    }
}

void OutroController::BeginOutro() {
    Utility::ConditionalDebugLog(DEBUG_OUTRO, "Outro triggered");
    // Until this is set SubmitScore returns at once, so losing focus during play submits nothing.
    _hasToSubmitScore = true;
    if (OutroRoot* panel = EndGamePanel.Get()) {
        // The lines are filled before the panel appears, so it does not show old values.
        panel->SetScoreTextValues();
        panel->Show(true);
    }
    // All tones are queued now, each delay counting from this moment and not from the tone before.
    // The last is due at 3.2 seconds, just after the count-up starts at 2.9.
    for (const TimedSound& sound : kBreakdownSounds)
        SoundManager::PlaySound(sound.name, sound.volume, sound.delaySeconds);
    _rollUp = StartSequence(RollUpSequence());
    if (TrackingVarManager* tracking = TrackingVarManager::Instance()) {
        tracking->SetGameResult(TrackingVarManager::kGameFinished);
        tracking->OnMatchReward();
        // An abandoned match sent its report when the quit was confirmed.
        const MatchController* match = gameObject().GetComponent<MatchController>();
        if (match == nullptr || !match->GameIsFinishedQuit())
            tracking->SendEndGameReport();
    }
}

platform::Sequence OutroController::RollUpSequence() {
    co_await platform::Seconds(kRollUpDelaySeconds);
    BeginRollUp();
    // BeginRollUp starts the rolling sound only for a score above zero, so otherwise there is
    // nothing to stop and no landing sound. With a positive score the landing comes 5.8 seconds
    // after the outro began, two waits of 2.9.
    if (_scoreController.Get() == nullptr || _scoreController->actualScore() <= 0)
        co_return;
    co_await platform::Seconds(kRollUpDelaySeconds);
    StopRollUp();
}

void OutroController::BeginRollUp() {
    OutroRoot* panel = EndGamePanel.Get();
    platform::TweenGroups* tweens =
        panel != nullptr ? panel->gameObject().GetComponent<platform::TweenGroups>() : nullptr;
    // The tweens sit on the panel's own object; a panel without them still counts the total up.
    if (tweens != nullptr)
        tweens->Play("ButtonMeterOutro");
    if (panel != nullptr)
        panel->PlayScoreAnimation();
    if (tweens != nullptr)
        tweens->Play("ButtonMeter");
    if (_scoreController.Get() != nullptr && _scoreController->actualScore() > 0)
        _rollUpSound = SoundManager::PlaySound(SoundNames::NUMBER_ROLL_UP, kRollUpSoundVolume,
                                               kRollUpSoundDelaySeconds);
}

void OutroController::StopRollUp() {
    StopRollUpSound();
    SoundManager::PlaySoundAndForget(SoundNames::NUMBER_LAND);
}

void OutroController::StopRollUpSound() {
    SoundManager::StopSound(_rollUpSound);
    // Clearing the handle keeps a later call from stopping the same sound again.
    _rollUpSound = {};
}

void OutroController::UserSelectsDone() {
    Utility::ConditionalDebugLog(DEBUG_OUTRO, "UserSelectsDone");
    // A second press still gives the tone, but SubmitScore then finds its flag cleared and
    // returns.
    SoundManager::PlaySoundAndForget(SoundNames::UI_BUTTON_TONE);
    SubmitScore();
}

void OutroController::OnApplicationFocus(bool hasFocus) {
    // Leaving the app on the score screen still hands the score in.
    if (!hasFocus)
        SubmitScore();
}

void OutroController::SubmitScore() {
    if (!_hasToSubmitScore)
        return;
    EventSystemHandler::Instance().CleanAllEvents();
    Utility::ConditionalDebugLog(DEBUG_OUTRO, "UserSelectsDone");
    if (OutroRoot* panel = EndGamePanel.Get())
        panel->CompleteTextRollup();
    // Stopping the sequence alone would skip StopRollUp and leave the rolling sound on, so the
    // sound is stopped directly. Ending the sequence also keeps the landing sound from playing
    // later.
    StopRollUpSound();
    StopSequence(_rollUp);
    // Cleared before the score is passed on, so a loss of focus during the handover cannot submit
    // it twice.
    _hasToSubmitScore = false;
    _submitted = true;
    const int score = _scoreController.Get() != nullptr ? _scoreController->actualScore() : 0;
    // HasCurrent is tested before Current is used. The menu is loaded only when no tournament
    // match is in progress and the bypass setting is on.
    if (TournamentService::HasCurrent() && TournamentService::Current().IsMatchInProgress()) {
        if (SkillzHandler* handler = SkillzHandler::Instance())
            handler->LaunchIntoSkillzFromSubmit(score);
    } else if (GlobalSettings::USE_THE_SKILLZ_BYPASS_LOBBY) {
        platform::SceneManager::LoadScene(kTopLevelMenuScene);
    }
}
