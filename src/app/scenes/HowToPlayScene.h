#pragma once

namespace platform {
class Scene;
}

// The how-to-play scenes, opened over whatever shows by the HowToPlayManager: four pages
// (passing, tricks, scoring with the match's score values, bonuses), each with its
// picture, words and "NEXT" ("LET'S PLAY" on the last), over a dim layer that keeps every
// touch from what is underneath:
// - "Menu - How To Play" (HowToPlayRoot);
// - "Menu - How To Play VantorHearts" (HowToPlayVNHRoot), which also closes at once by its
//   close button.
// Both are drawn above the service overlays: the first match's pages show while the
// intro still blocks the table.
namespace HowToPlayScene {

// Registers both builders under their scenes' names.
void Register();

void Build(platform::Scene& scene, bool withCloseButton);

}  // namespace HowToPlayScene
