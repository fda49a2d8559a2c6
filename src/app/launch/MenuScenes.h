#pragma once

namespace platform {
class Scene;
}

// The builders of the launch's menus:
// - "Menu - Pre-Skillz Menu": the title, "PLAY" and "SETTINGS" (PreSkillzTopLevelMenu),
//   and the settings screen (PreSkillzSettingsMenu) with every setting and link and "BACK";
// - "Menu - Placeholder Top Level": "START A MATCH", "TOURNAMENTS" and, in builds with
//   debug options, "DEBUG MENU" (PlaceholderTopLevelMenu);
// - "Game - Temporary Audio": the mark that the game's audio is in (its sounds are made
//   when the app starts, so there is nothing more to load).
// Both menus carry the wrong-scene warning (NotifyStartingInWrongScene).
namespace MenuScenes {

void Register();

void BuildPreSkillzMenu(platform::Scene& scene);
void BuildPlaceholderTopLevel(platform::Scene& scene);

}  // namespace MenuScenes
