/*
 * Runs a match's pauses. RequestPauseScreen starts the opening sequence or, once the limit is
 * reached, goes to the abort dialog. Pausing freezes the clock and pushes a back-button responder
 * under PauseInputBlockStr, and ClosingSequence releases both under the same name, so the name
 * must match everywhere. UserSelectsGo and UserSelectedFinished both end in that sequence, the
 * first with flash and waits, the second without.
 */
#include "match/PauseController.h"

#include "analytics/TrackingVarManager.h"
#include "match/AbortController.h"
#include "match/DialogTransition.h"
#include "match/MatchController.h"
#include "match/MatchTimeController.h"
#include "match/PauseAndAbortMerger.h"
#include "match/PauseConnector.h"
#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/SequenceWaits.h"
#include "platform/core/Transform.h"
#include "rules/ScoreController.h"
#include "services/AndroidBackManager.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"

using DialogTransition::BlockInput;
using DialogTransition::FlashWhite;

void PauseController::Start() {
    AdoptPauseAndAbortScreens();
}

void PauseController::AdoptPauseAndAbortScreens() {
    PauseAndAbortMerger* merger = platform::FindObjectOfType<PauseAndAbortMerger>(true);
    if (merger == nullptr)
        return;
    if (PauseConnector* screen = merger->pauseScreen()) {
        _pauseHUD = &screen->gameObject();
        screen->transform().SetParent(&transform(), false);
        screen->Connect(this);
    }
    if (AbortController* dialog = merger->abortDialog()) {
        _abortController = dialog;
        dialog->transform().SetParent(&transform(), false);
        platform::GameObject& object = gameObject();
        dialog->Connect(object.GetComponent<MatchController>(),
                        object.GetComponent<ScoreController>(),
                        object.GetComponent<MatchTimeController>(), this);
    }
    // Comes last: both screens have this object as their parent by now, so they do not go with the
    // merger's.
    platform::Destroy(merger->gameObject());
}

bool PauseController::IsTransitioning() const {
    return _openingSequence.IsRunning() || _closingSequence.IsRunning();
}

void PauseController::CountPauseEvent() {
    ++_pauseOccurences;
    if (TrackingVarManager* tracking = TrackingVarManager::Instance())
        tracking->IncrementPauseCount();
}

void PauseController::RequestPauseScreen(bool forceQuitScreen) {
    // The limit is tested before this request is counted: with 2 events so far the pause screen
    // still opens and the count becomes 3; the next request goes to the dialog and passes false
    // for the clock.
    if (reachedPauseLimit() || forceQuitScreen) {
        UserSelectsQuit(!reachedPauseLimit());
    } else {
        if (MatchTimeController* clock = gameObject().GetComponent<MatchTimeController>())
            clock->FreezeTimerNamed(PauseInputBlockStr, false);
        // While a sequence runs, no second one is started and no second responder pushed, but the
        // request is still counted below.
        if (!IsTransitioning()) {
            if (AndroidBackManager* back = AndroidBackManager::Instance())
                back->PushResponder(PauseInputBlockStr, [] { return true; });
            DialogTransition::PlaySounds(SoundNames::UI_BUTTON_BACK);
            BlockInput(PauseInputBlockStr, true);
            _openingSequence = StartSequence(OpeningSequence());
        }
    }
    CountPauseEvent();
}

platform::Sequence PauseController::OpeningSequence() {
    // The screen appears 0.1 s after the flash begins and input stays blocked for another 0.1 s,
    // so the buttons answer after about 0.2 s.
    FlashWhite(kTransitionStepSeconds);
    co_await platform::Seconds(kTransitionStepSeconds);
    ShowPauseScreen(true);
    _isPaused = true;
    co_await platform::Seconds(kTransitionStepSeconds);
    BlockInput(PauseInputBlockStr, false);
}

void PauseController::UserSelectsGo() {
    // A second tap during the closing would start another sequence, which would pop the responder
    // and lift the freeze again.
    if (_closingSequence.IsRunning())
        return;
    SoundManager::SyncSkillzVolToVantor();
    DialogTransition::PlaySounds(SoundNames::UI_BUTTON_TONE);
    BlockInput(PauseInputBlockStr, true);
    _closingSequence = StartSequence(ClosingSequence(false));
}

void PauseController::UserSelectedFinished() {
    // There is nothing to close unless the screen is up, and a closing already under way is left
    // to finish with its own waits.
    if (!_isPaused || _closingSequence.IsRunning())
        return;
    BlockInput(PauseInputBlockStr, true);
    _closingSequence = StartSequence(ClosingSequence(true));
}

platform::Sequence PauseController::ClosingSequence(bool immediate) {
    if (!immediate) {
        FlashWhite(kTransitionStepSeconds);
        co_await platform::Seconds(kTransitionStepSeconds);
    }
    ShowPauseScreen(false);
    _isPaused = false;
    if (!immediate)
        co_await platform::Seconds(kTransitionStepSeconds);
    // The clock is released only after the screen is hidden and the last wait is over, so the
    // transition costs the player no match time.
    if (MatchTimeController* clock = gameObject().GetComponent<MatchTimeController>())
        clock->CancelFreeze(std::string_view(PauseInputBlockStr));
    BlockInput(PauseInputBlockStr, false);
    if (AndroidBackManager* back = AndroidBackManager::Instance())
        back->PopResponder(PauseInputBlockStr);
}

// Leaves the pause screen and the pause count alone; the flag goes to the dialog unchanged.
void PauseController::UserSelectsQuit(bool hasToPauseTime) {
    if (_closingSequence.IsRunning())
        return;
    DialogTransition::PlaySounds(SoundNames::UI_BUTTON_BACK);
    if (AbortController* dialog = _abortController.Get())
        dialog->RequestActivate(hasToPauseTime);
}

// Pauses without flash, waits, input block or a counted event. The freeze and the responder use
// the same name as a requested pause, so either way of closing undoes them.
void PauseController::PauseImmediately() {
    if (_isPaused)
        return;
    if (AndroidBackManager* back = AndroidBackManager::Instance())
        back->PushResponder(PauseInputBlockStr, [] { return true; });
    ShowPauseScreen(true);
    _isPaused = true;
    if (MatchTimeController* clock = gameObject().GetComponent<MatchTimeController>())
        clock->FreezeTimerNamed(PauseInputBlockStr, false);
}

void PauseController::ShowPauseScreen(bool shown) {
    if (platform::GameObject* screen = _pauseHUD.Get())
        screen->SetActive(shown);
}

// Acts on the return to the app, when `paused` is false. A match that is already paused or in
// transition is not charged, nor is one before its beginning or in its outro.
void PauseController::OnApplicationPause(bool paused) {
    if (paused || _isPaused || IsTransitioning())
        return;
    const MatchController* match = gameObject().GetComponent<MatchController>();
    if (match == nullptr || match->backgroundingAllowed() || !match->GameHasBegun() ||
        match->HasOutroBegun())
        return;
    // Leaving the app costs a pause, but no time and no pause screen.
    if (!reachedPauseLimit())
        CountPauseEvent();
}
