/*
 * Owns the running game and turns bus events into the match's start and end. TriggerStartGame
 * builds the game once the controllers and seat brains are present. The time-out and abort
 * handlers note how the match ended and pass on to TriggerEndGame, which stops the clock, books
 * the time bonus, closes the pause screen and begins the outro. One flag, set by the first end to
 * get through, turns later ones away. The back key opens the pause screen once a deal has
 * finished.
 */
#include "match/MatchController.h"

#include <algorithm>

#include "analytics/TrackingVarManager.h"
#include "engine/EventSystemHandler.h"
#include "engine/EventsIDs.h"
#include "game/HeartsGame.h"
#include "match/MatchTimeController.h"
#include "match/OutroController.h"
#include "match/PauseController.h"
#include "platform/core/GameObject.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"
#include "services/AndroidBackManager.h"
#include "services/SoundManager.h"
#include "services/SoundNames.h"

// Defined in this file, where HeartsGame is a complete type, as destroying the game requires.
MatchController::MatchController() = default;
MatchController::~MatchController() = default;

// Finds the sibling controllers on the same object. One that is absent is tolerated, because each
// use checks for null.
void MatchController::Initialize() {
    platform::GameObject& object = gameObject();
    _matchTimeController = object.GetComponent<MatchTimeController>();
    _scoreController = object.GetComponent<ScoreController>();
    _rulesController = object.GetComponent<RulesController>();
    _outroController = object.GetComponent<OutroController>();
    _pauseController = object.GetComponent<PauseController>();
    if (AndroidBackManager* back = AndroidBackManager::Instance())
        back->ResetHandler();
    gameHasBegun = false;
    Subscribe(true);
}

void MatchController::Start() {
    TakeBackControl();
    if (TrackingVarManager* tracking = TrackingVarManager::Instance())
        tracking->ResetVars();
    // Re-arms the end handlers, which ignore everything while this is set.
    _hasOutroBegin = false;
}

// Unsubscribes before dropping the game, so no event reaches these handlers during its
// destruction.
void MatchController::Destroy() {
    Subscribe(false);
    ReleaseGame();
}

// The game holds references to the controllers and the seat brains, so it must be released while
// they still exist.
void MatchController::ReleaseGame() {
    _game.reset();
}

// Repeating the current state does nothing, which keeps each handler registered at most once. One
// list serves both directions, so whatever is added is also removed.
void MatchController::Subscribe(bool subscribe) {
    if (_subscribed == subscribe)
        return;
    _subscribed = subscribe;
    EventSystemHandler::Instance().SetSubscribed(
        subscribe,
        {
            {EventsIDs::GAME_ENDED, EventCallback::Bind<&MatchController::TriggerEndGame>(this)},
            {EventsIDs::GAME_TIME_ENDED,
             EventCallback::Bind<&MatchController::TriggerRunOutOfGameTime>(this)},
            {EventsIDs::GAME_ABANDONED,
             EventCallback::Bind<&MatchController::TriggerAbortGame>(this)},
            {EventsIDs::ON_DEALING_ANIMATION_COMPLETE,
             EventCallback::Bind<&MatchController::OnDealingAnimationComplete>(this)},
        });
}

// Arrives for each dealt hand; after the first, setting the flag again changes nothing.
void MatchController::OnDealingAnimationComplete(const void*, const IEventInfo*) {
    gameHasBegun = true;
}

void MatchController::TriggerStartGame() {
    // A second start is refused rather than replacing the running game.
    if (_game != nullptr || _rulesController.Get() == nullptr ||
        _scoreController.Get() == nullptr || _seatBrains == nullptr) {
        Utility::ConditionalDebugError(
            DEBUG_MATCHCONTROLLER,
            "TriggerStartGame: the game exists already, or a controller or the seats are missing");
        return;
    }
    // The constructor seats, deals and announces "OnGameStart" before it returns, so listeners to
    // that event run while _game is still null.
    _game = std::make_unique<HeartsGame>(*_rulesController.Get(), *_scoreController.Get(),
                                         *_seatBrains);
    SoundManager::RequestBGMusic(SoundNames::GAMEPLAY_MUSIC, eBGMusicStartMode::eAlways);
}

void MatchController::TriggerRunOutOfGameTime(const void* sender, const IEventInfo* info) {
    // The end flags tell how the match ended: the first end sets them.
    if (_hasOutroBegin)
        return;
    // Set only for the end that counts; a time-out reported after the outro has begun leaves the
    // flags alone.
    gameIsFinishedOutOfTime = true;
    if (TrackingVarManager* tracking = TrackingVarManager::Instance())
        tracking->SetGameResult(TrackingVarManager::kGameRanOutOfTime);
    TriggerEndGame(sender, info);
}

void MatchController::TriggerAbortGame(const void* sender, const IEventInfo* info) {
    if (_hasOutroBegin)
        return;
    // Must be set before TriggerEndGame, which hands it to the scoring of the remaining time. No
    // tracking result is written here, since the abort dialog records its own before announcing
    // the quit.
    gameIsFinishedQuit = true;
    TriggerEndGame(sender, info);
}

void MatchController::TriggerEndGame(const void*, const IEventInfo*) {
    // The clock announces the end each frame until it is stopped, and a match may end in
    // two ways at once (the last trick as time runs out): the end is booked once.
    if (_hasOutroBegin)
        return;
    // Stopped before the remaining time is read, so the bonus is worked out on a standing clock.
    MatchTimeController* clock = _matchTimeController.Get();
    if (clock != nullptr)
        clock->StopTimer();
    SoundManager::StopBGMusic();
    SoundManager::PlaySoundAndForget(SoundNames::SCORE_DIALOG_STINGER);
    if (ScoreController* scores = _scoreController.Get()) {
        // Whole seconds, as in the abort dialog's preview: 12.7 gives 12, and a negative value or
        // no clock gives 0. The final false makes this call book the bonus, where the preview only
        // asks for it.
        const float remaining = clock != nullptr ? clock->timeRemainingForPlay() : 0.0f;
        scores->Score_RemainingTime(std::max(0, static_cast<int>(remaining)), gameIsFinishedQuit,
                                    false);
    }
    if (TrackingVarManager* tracking = TrackingVarManager::Instance();
        tracking != nullptr && clock != nullptr && _rulesController.Get() != nullptr) {
        tracking->SetElapsedTime(clock->rawTimeSinceStart());
        // Decided by elapsed time alone: with an initial 300 seconds, ending at 250 counts as
        // completed and ending at exactly 300 does not.
        tracking->SetGameCompleted(clock->rawTimeSinceStart() <
                                   _rulesController->initialTimeForMatch());
    }
    // Quitting from the pause screen leaves it up: it goes with the match.
    if (PauseController* pause = _pauseController.Get())
        pause->UserSelectedFinished();
    // Set before the outro begins, so an end event raised while it starts is ignored.
    _hasOutroBegin = true;
    if (OutroController* outro = _outroController.Get())
        outro->BeginOutro();
}

// False means the key was not used: until the first deal's animation is over there is no play to
// pause.
bool MatchController::HandleAndroidBack() {
    if (!gameHasBegun)
        return false;
    UserRequestedPause();
    return true;
}

void MatchController::UserRequestedPause() {
    if (PauseController* pause = _pauseController.Get())
        pause->RequestPauseScreen(false);
}

// Opens the same screen as UserRequestedPause; only the argument differs.
void MatchController::UserRequestedEnd() {
    if (PauseController* pause = _pauseController.Get())
        pause->RequestPauseScreen(true);
}

// The responder captures this, so it must not be called after the controller is gone.
// RelinquishBackControl removes it by the same key.
void MatchController::TakeBackControl() {
    if (AndroidBackManager* back = AndroidBackManager::Instance())
        back->PushResponder(kAndroidBlockIdx, [this] { return HandleAndroidBack(); });
}

void MatchController::RelinquishBackControl() {
    if (AndroidBackManager* back = AndroidBackManager::Instance())
        back->PopResponder(kAndroidBlockIdx);
}
