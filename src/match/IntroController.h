#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Sequence.h"
#include "platform/tween/TweenGroups.h"
#include "services/UtilityLogging.h"

// Between the match scene opening and the first deal: a black screen that clears, the
// table sliding into place and, on a device's very first match, the how-to-play pages.
// It starts the game by itself as soon as the table is ready; input stays blocked until
// its transition out has played.
class IntroController : public platform::Component {
public:
    Utility::ConditionalDebug DEBUG_INTROCONTROLLER{true, "IntroController"};
    static constexpr const char* IntroInputBlockStr = "IntroInputBlockStr";
    static constexpr float kFadeSeconds = 0.3f;

    struct Panels {
        platform::GameObject* startGamePanel = nullptr;
        platform::GameObject* backgroundPanel = nullptr;
        // "WaitingNonBackground", "StartGameIntro" and "InNonbackground".
        platform::TweenGroups* tweens = nullptr;
    };
    // The scene's panels; none in the simulator.
    void SetPanels(const Panels& panels);

    // The location controller holds the intro until its assets are in place.
    void HoldForLevelAssets() { _levelAssetsUpdated = false; }
    void OnLevelAssetsUpdated() { _levelAssetsUpdated = true; }

    // Starts the game; once only.
    void UserSelectsGo();
    // Ends the intro, when its transition out has played.
    void startGameCountdown();
    bool introComplete() const { return _introComplete; }
    bool userSelectedGo() const { return _userSelectedGo; }

protected:
    void Awake() override;
    void Start() override;

private:
    platform::Sequence FirstTimeSequence();
    platform::Sequence IntroSequence();
    platform::Sequence TransitionOut();
    int PlayTweens(const char* group, bool fromBeginning) const;

    platform::ObjectRef<platform::GameObject> startGamePanel;
    platform::ObjectRef<platform::GameObject> backgroundPanel;
    platform::ObjectRef<platform::TweenGroups> _tweens;
    bool _userSelectedGo = false;
    bool _introComplete = false;
    bool _levelAssetsUpdated = true;
};
