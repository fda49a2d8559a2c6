#pragma once

#include <memory>

#include "match/MatchTimeController.h"
#include "match/OutroController.h"
#include "match/PauseController.h"
#include "platform/core/ObjectRef.h"
#include "rules/RulesController.h"
#include "rules/ScoreController.h"
#include "services/SceneSingleton.h"
#include "services/UtilityLogging.h"

class HeartsGame;
class IEventInfo;
class ISeatBrains;

// Runs one match from "go" to the outro: creates the game when the intro starts it,
// and ends the match in one of three ways ("OnGameEnded", "OnGameTimeEnded",
// "OnGameAbandoned"), each time stopping the clock, booking the remaining time and
// starting the outro, which submits the score. Decides no rule of the game. During
// play the back button opens the pause screen.
//
// Lives on the match's scene object beside the rules, score, clock, outro and pause
// controllers, which it looks up when created. Owns the game.
class MatchController : public SceneSingleton<MatchController> {
public:
    Utility::ConditionalDebug DEBUG_MATCHCONTROLLER{true, "MatchController"};
    static constexpr const char* kAndroidBlockIdx = "MatchController";

    // Out of line with the destructor: the game's type is complete only there.
    MatchController();
    ~MatchController() override;

    // Who sits in the bot seats: the table, or the headless runner. Set before the game
    // starts; not owned.
    void SetSeatBrains(ISeatBrains& seatBrains) { _seatBrains = &seatBrains; }
    // Leaving the app during play costs a pause unless this is set (authored; off).
    void SetBackgroundingAllowed(bool allowed) { _backgroundingAllowed = allowed; }
    bool backgroundingAllowed() const { return _backgroundingAllowed; }

    // The intro's "go": creates the game, which deals the first hand.
    void TriggerStartGame();
    void TriggerRunOutOfGameTime(const void* sender, const IEventInfo* info);
    void TriggerAbortGame(const void* sender, const IEventInfo* info);
    void TriggerEndGame(const void* sender, const IEventInfo* info);

    // The back button: not handled before the first deal has been animated.
    bool HandleAndroidBack();
    void UserRequestedPause();
    void UserRequestedEnd();
    void UserSelectedFinished() { gameIsFinishedQuit = true; }
    void RelinquishBackControl();
    void AntiBackgroundExploitMeasures() {}

    bool GameHasBegun() const { return gameHasBegun; }
    bool GameIsFinishedQuit() const { return gameIsFinishedQuit; }
    bool GameIsFinishedOutOfTime() const { return gameIsFinishedOutOfTime; }
    bool HasOutroBegun() const { return _hasOutroBegin; }
    // Null before TriggerStartGame.
    HeartsGame* Game() const { return _game.get(); }
    // Ends the game's players and turns now, while the seats they reach into still exist
    // (a scene's objects go in no set order).
    void ReleaseGame();

protected:
    void Initialize() override;
    void Start() override;
    void Destroy() override;

private:
    void TakeBackControl();
    void OnDealingAnimationComplete(const void* sender, const IEventInfo* info);
    void Subscribe(bool subscribe);

    bool gameHasBegun = false;
    bool gameIsFinishedQuit = false;
    bool gameIsFinishedOutOfTime = false;
    bool _hasOutroBegin = false;
    platform::ObjectRef<MatchTimeController> _matchTimeController;
    platform::ObjectRef<ScoreController> _scoreController;
    platform::ObjectRef<RulesController> _rulesController;
    platform::ObjectRef<OutroController> _outroController;
    platform::ObjectRef<PauseController> _pauseController;
    bool _backgroundingAllowed = false;
    ISeatBrains* _seatBrains = nullptr;
    std::unique_ptr<HeartsGame> _game;
    bool _subscribed = false;
};
