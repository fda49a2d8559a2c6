#pragma once

#include <string>
#include <vector>

#include "analytics/FacebookPlugin.h"
#include "analytics/FirebasePlugin.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Sequence.h"
#include "platform/core/SequenceHandle.h"
#include "platform/tween/Tween.h"
#include "services/Manager.h"
#include "services/UtilityLogging.h"

namespace platform {
class Image;
}

// Brings the app from its first scene to the first place and moves the player between
// places. At start it opens the framework scenes in order (the splash, persistent audio,
// early managers, the user data's first load, late managers, the heads-up utilities, the
// tournament handler), keeps the splash up for at least kSplashSeconds from its start and
// goes to the first place: the placeholder menu under the lobby bypass, the pre-lobby
// menu where the tournament service runs, else a match. Every step logs the seconds
// since the manager was made.
// A transition fades to black, loads its first scene in place of all others with the
// activation held at 90 %, takes the splash down, activates, adds the other scenes and
// fades back in. One runs at a time: a request made while one runs is dropped.
class LaunchFlowManager : public Manager {
public:
    static inline Utility::ConditionalDebug DEBUG_LAUNCH_FLOW{true, "Launch Flow"};
    static inline Utility::ConditionalDebug DEBUG_LAUNCH_TIMING{true, "Launch Time"};

    // The splash's shortest stay, from when its scene has loaded.
    static constexpr float kSplashSeconds = 1.5f;
    static constexpr float kBridgeFadeSeconds = 0.3f;
    // Each transition's fade to black and back.
    static constexpr float kFadeSeconds = 0.3f;
    // Where a held scene load waits for its activation.
    static constexpr float kHeldLoadProgress = 0.9f;

    LaunchFlowManager();

    // The registered manager, or null.
    static LaunchFlowManager* Instance();
    // The app started from its first scene, so a manager exists.
    static bool launchedViaApplicationLaunchScene();

    // What covers the screen between the first scene and the splash; faded out once the
    // splash has loaded.
    void SetSplashBridge(platform::Image& bridge);

    // The match's scenes: the location (when there is one), the pause and abort menu and
    // the base match.
    void LaunchIntoMatch();
    // The pre-lobby menu.
    void LaunchIntoSkillzFlow();
    // Stops every sound, then the placeholder top-level menu.
    void LaunchIntoTopLevel();

    bool IsTransitioning() const { return launchIntoSequence.IsRunning(); }
    // The launch sequence has gone to the first place.
    bool launchFinished() const { return _launchFinished; }
    // Real time (Time::realtimeSinceStartup) at which the manager was made.
    float launchTime() const { return _launchTime; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Sequence HandleLaunchFlow();
    platform::Sequence LaunchIntoSequence(std::vector<std::string> scenes);
    void LaunchInto(std::vector<std::string> scenes);
    void GoToFirstPlace();
    // Takes the splash and its bridge down, when the splash is still up.
    platform::Sequence RemoveSplashIfPresent();
    // A timing line: the step's name and the seconds since the manager was made.
    void LogTiming(const char* step) const;

    platform::ObjectRef<platform::Image> splashBridge;
    platform::Tween _bridgeFade;
    platform::SequenceHandle launchIntoSequence;
    platform::SequenceHandle handleLaunchFlowSequence;
    float _launchTime;
    bool _launchFinished = false;
    FirebasePlugin _firebasePlugin;
    FacebookPlugin _facebookPlugin;
};
