#pragma once

#include <string_view>

class LaunchFlowManager;

// The names of the scenes the launch flow opens, and the application's first scene.
// The first scene holds the managers' root with the LaunchFlowManager, which starts the
// launch as it starts, and the splash bridge, an image of the felt over the whole screen
// until the splash shows.
namespace LaunchScenes {

inline constexpr std::string_view kLaunchScene = "Framework - Launch";
inline constexpr std::string_view kSplashScene = "Framework - Splash";
inline constexpr std::string_view kPersistentAudioScene = "Framework - Persistent Audio";
inline constexpr std::string_view kEarlyManagersScene = "Framework - Early Managers";
inline constexpr std::string_view kLateManagersScene = "Framework - Late Managers";
inline constexpr std::string_view kHudUtilsScene = "Framework - HUD Utils";
inline constexpr std::string_view kSkillzDelegateScene = "Framework - SkillZ Delegate";
inline constexpr std::string_view kDebugMenuScene = "Menu - Debug Menu Top Level";
inline constexpr std::string_view kTemporaryAudioScene = "Game - Temporary Audio";

// Registers the framework scenes and the menus (the debug menu only in builds with
// debug options).
void Register();
// Creates the application's first scene; its manager begins the launch in the next frame.
LaunchFlowManager& Open();

}  // namespace LaunchScenes
