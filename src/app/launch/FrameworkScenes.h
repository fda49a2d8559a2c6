#pragma once

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

class SkillzHandler;
class UserDataManager;

// The builders of the framework scenes the launch opens. Their managers move under the
// managers' root as they wake, so they outlive their scenes:
// - "Framework - Splash": the splash clip over the whole screen (SplashManager);
// - "Framework - Persistent Audio": the SoundManager;
// - "Framework - Early Managers": the HapticsManager, the UserDataManager and the service
//   overlays (input blocking, the fades, the back key);
// - "Framework - Late Managers": the TrackingVarManager, the AnalyticsManager, the
//   FirebaseRemoteConfigManager, whose fetch starts here, and the HowToPlayManager;
// - "Framework - HUD Utils": the TextFlyoutManager with the flyouts' canvas;
// - "Framework - SkillZ Delegate": the SkillzHandler.
namespace FrameworkScenes {

// Registers every builder under its scene's name.
void Register();

void BuildSplash(platform::Scene& scene);
// What each of the other scenes holds, under `parent`: a root of the scene, or the
// managers' root itself for a run that skips the launch.
void AddPersistentAudio(platform::GameObject& parent);
// Returns the user data's manager, whose first load the launch starts.
UserDataManager& AddEarlyManagers(platform::GameObject& parent);
void AddLateManagers(platform::GameObject& parent);
void AddHudUtils(platform::GameObject& parent);
// On `object` itself: a root, which the handler keeps out of scene unloads, or a child of
// the managers' root.
SkillzHandler& AddSkillzDelegate(platform::GameObject& object);

}  // namespace FrameworkScenes
