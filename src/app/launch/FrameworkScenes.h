#pragma once

namespace platform {
class Scene;
}

class SkillzHandler;
class UserDataManager;

// The builders of the framework scenes the launch opens. Their managers move under the
// managers' root as they wake, so they outlive their scenes:
// - "Framework - Splash": the splash clip over the whole screen (SplashManager);
// - "Framework - Persistent Audio": the SoundManager;
// - "Framework - Early Managers": the HapticsManager, the UserDataManager and the service
//   overlays (input blocking, the fades, the back key);
// - "Framework - Late Managers": the TrackingVarManager;
// - "Framework - HUD Utils": the TextFlyoutManager with the flyouts' canvas;
// - "Framework - SkillZ Delegate": the SkillzHandler.
namespace FrameworkScenes {

// Registers every builder under its scene's name.
void Register();

void BuildSplash(platform::Scene& scene);
void BuildPersistentAudio(platform::Scene& scene);
// Returns the user data's manager, whose first load the launch starts.
UserDataManager& BuildEarlyManagers(platform::Scene& scene);
void BuildLateManagers(platform::Scene& scene);
void BuildHudUtils(platform::Scene& scene);
SkillzHandler& BuildSkillzDelegate(platform::Scene& scene);

}  // namespace FrameworkScenes
