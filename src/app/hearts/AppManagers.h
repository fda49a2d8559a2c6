#pragma once

namespace platform {
class Scene;
}  // namespace platform

class SkillzHandler;

// For runs that skip the launch: builds the managers' root "Managers" in `scene` with
// every manager the launch's framework scenes hold (FrameworkScenes: sound, haptics, user
// data with its first load done here, the service overlays, tracking, the flyouts and the
// SkillzHandler), all at once. ManagerRootObject keeps the root through every scene
// change. Returns the handler.
SkillzHandler& BuildAppManagers(platform::Scene& scene);
