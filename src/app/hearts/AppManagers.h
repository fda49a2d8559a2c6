#pragma once

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

// Builds the managers' root "Managers" in `scene`, once per run. ManagerRootObject keeps
// it through every scene change; under it, one object each for the SoundManager,
// HapticsManager, UserDataManager (its first load done here), TrackingVarManager,
// TextFlyoutManager with the flyouts' canvas, the service overlays (input blocking,
// fades, the back key) and the SkillzHandler. Returns the root.
platform::GameObject& BuildAppManagers(platform::Scene& scene);
