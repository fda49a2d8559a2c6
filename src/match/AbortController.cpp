/*
 * Runs the abort dialog as two timed sequences, opening and closing, with input blocked while
 * either plays. Opening may freeze the clock, then fills in the numbers and shows the body at the
 * white peak of the flash. Staying only closes the dialog, while quitting first sends the tracking
 * report and announces the abandoned match, then closes the same way. The input block, the clock
 * freeze and the back-key responder share one key, and each must be released under it.
 */
#include "match/AbortController.h"

#include <algorithm>

#include "analytics/TrackingVarManager.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "match/DialogTransition.h"
#include "match/MatchController.h"
#include "match/MatchTimeController.h"
#include "match/PauseController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SequenceWaits.h"
#include "platform/ui/Text.h"
#include "rules/ScoreController.h"
#include "services/AndroidBackManager.h"
#include "services/NumberFormat.h"
#include "services/SoundNames.h"

namespace {

// Uses the pause screen's step, so both dialogs keep the same pace.
constexpr float kStepSeconds = PauseController::kTransitionStepSeconds;

void BlockInput(bool blocked) {
    DialogTransition::BlockInput(AbortController::AbortInputBlockStr, blocked);
}

void FlashWhite() {
    DialogTransition::FlashWhite(kStepSeconds);
}

// A field the view does not supply is skipped.
void Show(platform::Text* field, int value) {
    if (field != nullptr)
        field->SetText(Utility::FormatN0(value));
}

}  // namespace

// Parts may be null; each is checked where it is used.
void AbortController::SetView(const View& view) {
    _body = view.body;
    _scoreText = view.scoreText;
    _baseValueText = view.baseValueText;
    _timeBonusText = view.timeBonusText;
}

void AbortController::Connect(MatchController* match, ScoreController* score,
                              MatchTimeController* clock, PauseController* pause) {
    _match = match;
    _score = score;
    _clock = clock;
    _pause = pause;
}

bool AbortController::IsTransitioning() const {
    return _openingSequence.IsRunning() || _closingSequence.IsRunning();
}

void AbortController::RequestActivate(bool hasToPauseTime) {
    // Stays set until the closing sequence ends, so a request made during the closing flash is
    // ignored too.
    if (_shown)
        return;
    _shown = true;
    gameObject().SetActive(true);
    // Remembered for ClosingSequence, which must cancel a freeze only if this opening asked for
    // one.
    _hasToPauseTime = hasToPauseTime;
    if (MatchTimeController* clock = _clock; clock != nullptr && hasToPauseTime)
        clock->FreezeTimerNamed(AbortInputBlockStr, false);
    _openingSequence = StartSequence(OpeningSequence());
}

platform::Sequence AbortController::OpeningSequence() {
    // Does nothing itself and answers true, as the match's own back handler does after opening the
    // pause screen. ClosingSequence pops it by the same key.
    if (AndroidBackManager* back = AndroidBackManager::Instance())
        back->PushResponder(AbortInputBlockStr, [] { return true; });
    BlockInput(true);
    FlashWhite();
    // One step is the flash's way to full white, so the body appears while the screen is covered;
    // the second step is the way back.
    co_await platform::Seconds(kStepSeconds);
    // Filled before the body is shown, so numbers from an earlier opening are never seen.
    FillNumbers();
    ShowBody(true);
    co_await platform::Seconds(kStepSeconds);
    BlockInput(false);
}

void AbortController::FillNumbers() const {
    ScoreController* score = _score;
    if (score == nullptr)
        return;
    const MatchTimeController* clock = _clock;
    // Whole seconds, cut off and never negative: 42.9 gives 42, and -3.2 or no clock gives 0. The
    // first true below sits where TriggerEndGame passes gameIsFinishedQuit, so the bonus shown is
    // the one for quitting.
    const int remainingSeconds =
        clock != nullptr ? std::max(0, static_cast<int>(clock->timeRemainingForPlay())) : 0;
    // Asking for the value books nothing.
    const int timeBonus = score->Score_RemainingTime(remainingSeconds, true, true);
    Show(_scoreText.Get(), score->actualScore());
    Show(_timeBonusText.Get(), timeBonus);
    // This field carries the sum: a score of 1200 with a bonus of 300 shows 1500.
    Show(_baseValueText.Get(), score->actualScore() + timeBonus);
}

// Accepted only once the body is visible, and not while closing or after a confirmed quit.
void AbortController::UserSelectsGo() {
    if (!_bodyShown || _closingSequence.IsRunning() || _userHasRequestedAbort)
        return;
    DialogTransition::PlaySounds(SoundNames::UI_BUTTON_TONE);
    // ClosingSequence removes this block at its end.
    BlockInput(true);
    _closingSequence = StartSequence(ClosingSequence());
}

void AbortController::UserSelectsQuit() {
    // A second confirmation would abandon, and report, the match twice.
    if (_closingSequence.IsRunning() || _userHasRequestedAbort)
        return;
    DialogTransition::PlaySounds(SoundNames::UI_BUTTON_BACK);
    // Set before any call that could lead back here, so a repeated confirmation stops at the check
    // above.
    _userHasRequestedAbort = true;
    // Recorded before the match hears of it: its outro would otherwise record the match
    // as finished first.
    if (TrackingVarManager* tracking = TrackingVarManager::Instance()) {
        if (const MatchTimeController* clock = _clock)
            tracking->SetElapsedTime(clock->rawTimeSinceStart());
        tracking->SetGameResult(TrackingVarManager::kGameQuit);
        tracking->SendEndGameReport();
    }
    // MatchController answers with TriggerAbortGame, which books the quit and begins the outro.
    EventSystemHandler::Instance().DispatchEvent(EventsIDs::GAME_ABANDONED, this);
    BlockInput(true);
    _closingSequence = StartSequence(ClosingSequence());
}

platform::Sequence AbortController::ClosingSequence() {
    FlashWhite();
    co_await platform::Seconds(kStepSeconds);
    ShowBody(false);
    co_await platform::Seconds(kStepSeconds);
    // Time resumes only after the flash has cleared, so closing the dialog costs the player no
    // play time.
    if (MatchTimeController* clock = _clock; clock != nullptr && _hasToPauseTime)
        clock->CancelFreeze(std::string_view(AbortInputBlockStr));
    BlockInput(false);
    _shown = false;
    if (AndroidBackManager* back = AndroidBackManager::Instance())
        back->PopResponder(AbortInputBlockStr);
    gameObject().SetActive(false);
}

void AbortController::ShowBody(bool shown) {
    _bodyShown = shown;
    if (platform::GameObject* body = _body.Get())
        body->SetActive(shown);
}
