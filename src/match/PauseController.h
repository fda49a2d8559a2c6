#pragma once

#include "match/AbortController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Sequence.h"
#include "platform/core/SequenceHandle.h"

// The pause screen and the way to the abort dialog, on the match's scene object. A
// match allows three pause events (pausing, or leaving the app when backgrounding is
// not allowed); they are never given back, and once used up a request to pause opens
// the abort dialog, which then does not hold the clock.
//
// When the match scene starts it takes the pause screen and the abort dialog over from
// the pause-and-abort scene's merger. Without them (the simulator) it still counts,
// freezes and opens the dialog's logic.
class PauseController : public platform::Component {
public:
    static constexpr int pausesAllowed = 3;
    static constexpr const char* PauseInputBlockStr = "PauseController";
    // The white flash and each wait of the opening and closing sequences.
    static constexpr float kTransitionStepSeconds = 0.1f;

    // Back button or pause button during play; `forceQuitScreen` asks for the dialog.
    void RequestPauseScreen(bool forceQuitScreen);
    // Resume.
    void UserSelectsGo();
    void UserSelectsQuit(bool hasToPauseTime);
    void PauseImmediately();
    // Closes the pause screen at once (the match is over).
    void UserSelectedFinished();

    int pauseOccurences() const { return _pauseOccurences; }
    bool reachedPauseLimit() const { return _pauseOccurences >= pausesAllowed; }
    bool isPaused() const { return _isPaused; }
    // An opening or closing sequence runs.
    bool IsTransitioning() const;
    AbortController* abortController() const { return _abortController.Get(); }
    platform::GameObject* pauseHUD() const { return _pauseHUD.Get(); }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void AdoptPauseAndAbortScreens();
    void CountPauseEvent();
    platform::Sequence OpeningSequence();
    platform::Sequence ClosingSequence(bool immediate);
    void ShowPauseScreen(bool shown);

    int _pauseOccurences = 0;
    bool _isPaused = false;
    platform::ObjectRef<platform::GameObject> _pauseHUD;
    platform::ObjectRef<AbortController> _abortController;
    platform::SequenceHandle _openingSequence;
    platform::SequenceHandle _closingSequence;
};
