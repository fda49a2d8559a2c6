/*
 * Runs the launch and the later moves between places as coroutines. HandleLaunchFlow opens the
 * framework scenes one after another and ends in GoToFirstPlace; from there on, the LaunchInto
 * functions all pass through LaunchInto, which starts LaunchIntoSequence unless one is running.
 * The handle of that sequence is the only lock between transitions. The splash and its bridge are
 * shared by both coroutines: the launch puts them up and the first transition takes them down.
 */
#include "app/launch/LaunchFlowManager.h"

#include <string>
#include <utility>

#include "app/launch/LaunchScenes.h"
#include "app/launch/SecondsText.h"
#include "app/launch/SplashManager.h"
#include "match/SkillzHandler.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SequenceWaits.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"
#include "services/FullscreenFadeManager.h"
#include "services/GlobalSettings.h"
#include "services/ManagerInstance.h"
#include "services/SoundManager.h"
#include "services/UserDataManager.h"

using platform::LoadSceneMode;
using platform::SceneManager;

namespace {

using Registry = ManagerInstance<LaunchFlowManager>;

// The one clock for the waits and the log here; durations are differences between two of its
// readings.
float Now() {
    return platform::Time::realtimeSinceStartup();
}

// Loads a scene beside the open ones; await it to wait until it is in. The waits'
// lambdas capture plain pointers: g++ 12 destroys a lambda capturing a shared pointer
// twice inside co_await.
platform::Sequence AddScene(std::string_view name) {
    // The local `load` lives in the coroutine's frame and keeps the operation alive while the
    // lambda polls it through a plain pointer. The name is only a view, so its text must last as
    // long: callers pass constants or strings held in their own frame.
    const auto load = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
    co_await platform::Until([op = load.get()] { return op->isDone(); });
}

}  // namespace

// Read in the constructor rather than in Start, so the logged times include the wait before Start.
LaunchFlowManager::LaunchFlowManager() : _launchTime(Now()) {}

// Null before a manager has claimed the place in Start and after it has released it, so callers
// have to check.
LaunchFlowManager* LaunchFlowManager::Instance() {
    return Registry::Get();
}

bool LaunchFlowManager::launchedViaApplicationLaunchScene() {
    return Instance() != nullptr;
}

// Kept as an ObjectRef and looked up anew at each use, because the image is destroyed with the
// splash while this manager lives on.
void LaunchFlowManager::SetSplashBridge(platform::Image& bridge) {
    splashBridge = &bridge;
}

void LaunchFlowManager::Start() {
    // A second manager stays unregistered but still runs the launch.
    Registry::Claim(*this, {"LaunchFlowManager recreation attempt", false});
    LogTiming("BeginLaunchFlow");
    handleLaunchFlowSequence = StartSequence(HandleLaunchFlow());
}

void LaunchFlowManager::OnDestroy() {
    Registry::Release(*this);
}

void LaunchFlowManager::LogTiming(const char* step) const {
    Utility::ConditionalDebugLog(DEBUG_LAUNCH_TIMING, [&] {
        return std::string(step) + " : " + SecondsText(Now() - _launchTime);
    });
}

// Each AddScene is awaited, so a scene's managers exist before the next step looks for them. The
// user data comes before the late managers for the same reason.
platform::Sequence LaunchFlowManager::HandleLaunchFlow() {
    LogTiming("Entering HandleLaunchFlow");
    platform::Tweens::Init();
    co_await platform::NextFrame();

    co_await AddScene(LaunchScenes::kSplashScene);
    // Taken once the splash scene is in, so its loading time does not count towards the shortest
    // stay.
    const float splashStart = Now();
    // The fade runs beside the launch and is not awaited. Its tween is kept so that
    // RemoveSplashIfPresent can stop it.
    if (platform::Image* bridge = splashBridge.Get()) {
        _bridgeFade =
            platform::UiTweens::Fade(*bridge, 0.0f, kBridgeFadeSeconds).OnComplete([this] {
                LogTiming("Finished splashBridge.DOFade");
            });
    }
    // A missing splash counts as finished; otherwise the launch would wait for ever on a clip
    // nobody plays.
    co_await platform::Until([] {
        const SplashManager* splash = SplashManager::Instance();
        return splash == nullptr || splash->videoCompleteOrErrored();
    });
    LogTiming("videoCompleteOrErrored");

    co_await AddScene(LaunchScenes::kPersistentAudioScene);
    LogTiming("Persistent Audio loaded");
    co_await AddScene(LaunchScenes::kEarlyManagersScene);
    co_await platform::NextFrame();

    // Loads only if nobody has begun to, so the save is not read twice, then waits in either case.
    // Without a manager the launch goes on without user data.
    if (UserDataManager* userData = UserDataManager::Instance()) {
        if (!userData->StartedInitialLoad())
            userData->LoadLocalSave();
        co_await platform::Until([userData] { return userData->FinishedInitialLoad(); });
    }
    LogTiming("User Data loaded");

    co_await AddScene(LaunchScenes::kLateManagersScene);
    co_await AddScene(LaunchScenes::kHudUtilsScene);
    LogTiming("HUD Utils");

    // Neither this load nor the next one is awaited: the launch does not hold up the first place
    // for them.
    if (GlobalSettings::ALLOW_DEBUG_OPTIONS &&
        SceneManager::IsRegistered(LaunchScenes::kDebugMenuScene))
        SceneManager::LoadSceneAsync(LaunchScenes::kDebugMenuScene, LoadSceneMode::Additive);
    if (GlobalSettings::SKILLZ_SUPPORTED_ON_PLATFORM) {
        SceneManager::LoadSceneAsync(LaunchScenes::kSkillzDelegateScene, LoadSceneMode::Additive);
        LogTiming("SkillZ Delegate");
    }

    // Waits only for what is left of the 1.5 seconds: after 1.1 seconds of splash it waits another
    // 0.4, after 2 seconds not at all.
    const float shown = Now() - splashStart;
    if (shown < kSplashSeconds)
        co_await platform::RealSeconds(kSplashSeconds - shown);
    // Only starts the transition, so _launchFinished turns true while the fade to black is still
    // under way; IsTransitioning() tells when the place is open.
    GoToFirstPlace();
    _launchFinished = true;
}

// The order of the tests matters: the bypass wins even where the tournament service is supported.
void LaunchFlowManager::GoToFirstPlace() {
    if (GlobalSettings::USE_THE_SKILLZ_BYPASS_LOBBY)
        LaunchIntoTopLevel();
    else if (GlobalSettings::SKILLZ_SUPPORTED_ON_PLATFORM)
        LaunchIntoSkillzFlow();
    else
        LaunchIntoMatch();
}

void LaunchFlowManager::LaunchIntoMatch() {
    LaunchInto(SkillzHandler::MatchScenes());
}

void LaunchFlowManager::LaunchIntoSkillzFlow() {
    LaunchInto({std::string(SkillzHandler::kPreSkillzMenuScene)});
}

void LaunchFlowManager::LaunchIntoTopLevel() {
    // A dropped request leaves the sound alone too.
    if (!IsTransitioning())
        SoundManager::StopEverything();
    LaunchInto({std::string(SkillzHandler::kTopLevelMenuScene)});
}

// The list must not be empty, as both the log and the sequence read its first entry. A dropped
// request is not queued, so the caller has to ask again.
void LaunchFlowManager::LaunchInto(std::vector<std::string> scenes) {
    if (IsTransitioning()) {
        Utility::ConditionalDebugLog(DEBUG_LAUNCH_FLOW, [&] {
            return "LaunchInto " + scenes.front() + " dropped: a transition is running";
        });
        return;
    }
    launchIntoSequence = StartSequence(LaunchIntoSequence(std::move(scenes)));
}

// Takes the list by value, so it lives in the coroutine's frame across the waits, long after
// LaunchInto has returned.
platform::Sequence LaunchFlowManager::LaunchIntoSequence(std::vector<std::string> scenes) {
    Utility::ConditionalDebugLog(DEBUG_LAUNCH_FLOW, [&] { return "LaunchInto " + scenes.front(); });
    if (FullscreenFadeManager* fades = FullscreenFadeManager::Instance())
        fades->FadeToFullBlack(kFadeSeconds);
    const float fadeStart = Now();
    // The load starts together with the fade to save time. Single mode replaces the open scenes on
    // activation, so activation is held back until the screen is black.
    const auto first = SceneManager::LoadSceneAsync(scenes.front(), LoadSceneMode::Single);
    first->SetAllowSceneActivation(false);
    // Both must be true: a load that is ready after 0.1 seconds still waits for the 0.3 second
    // fade, and one that needs 2 seconds keeps the screen black until then.
    co_await platform::Until([op = first.get(), fadeStart] {
        return op->progress() >= kHeldLoadProgress && Now() - fadeStart >= kFadeSeconds;
    });
    // Done behind the black fade, which sorts above the splash, so the player does not see it
    // vanish.
    co_await RemoveSplashIfPresent();
    first->SetAllowSceneActivation(true);
    co_await platform::Until([op = first.get()] { return op->isDone(); });
    // Starts at 1 because the first scene is already in; a list of one adds nothing. The others
    // wait for it, since a Single load would take them away again.
    for (std::size_t i = 1; i < scenes.size(); ++i)
        co_await AddScene(scenes[i]);
    // Looked up again rather than kept across the waits. The fade back is not awaited, so a new
    // request is accepted as soon as it has begun.
    if (FullscreenFadeManager* fades = FullscreenFadeManager::Instance())
        fades->FadeToClear(FullscreenFadeManager::kFullBlackFadeName, kFadeSeconds);
}

// Does something only in the first transition after the splash; later ones return at once. The
// fade is stopped before its image is destroyed, so no tween is left working on a dead object, and
// the wait at the end holds back the new scene until the splash is gone.
platform::Sequence LaunchFlowManager::RemoveSplashIfPresent() {
    if (!SplashManager::SplashToRemove())
        co_return;
    _bridgeFade.Kill();
    if (platform::Image* bridge = splashBridge.Get())
        platform::Destroy(bridge->gameObject());
    SplashManager::RemoveSplash(0.0f);
    co_await platform::Until([] { return SplashManager::FullyRemoved(); });
}
