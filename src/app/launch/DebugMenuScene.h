#pragma once

namespace platform {
class Scene;
}

// "Menu - Debug Menu Top Level": the debug menu's root (DebugMenuTop) with every panel,
// in the order the menu shows them, inside its hidden menu object. The launch adds it in
// builds with debug options; the menu then lives for the whole run.
namespace DebugMenuScene {

// Registers the scene; only builds with debug options have it.
void Register();
void Build(platform::Scene& scene);

}  // namespace DebugMenuScene
