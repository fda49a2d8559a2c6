/*
 * Builds the scene of the debug menu. The root object stays active and carries DebugMenuTop, while
 * the panels hang as children from a second object that starts hidden and that DebugMenuTop is
 * given to control. Registering only stores Build under the scene's name; the objects come into
 * being when the launch loads that scene.
 */
#include "app/launch/DebugMenuScene.h"

#include <string>
#include <utility>
#include <vector>

#include "app/launch/LaunchScenes.h"
#include "debug/DebugMenuPanels.h"
#include "debug/DebugMenuTop.h"
#include "debug/DebugMenuTop_Language.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "services/localization/ZellUILocalization.h"
#include "table/locations/LocationManager.h"

using platform::GameObject;

namespace {

// The location ids a match can be played in.
std::vector<std::string> ValidLocations() {
    // Builds a new vector from the range, so the panel gets a list of its own rather than a view
    // of LocationManager's.
    return {LocationManager::validLocations.begin(), LocationManager::validLocations.end()};
}

// Puts each panel on its own child object, and hands extra arguments on to AddComponent unchanged,
// which is how the location and language panels get their lists.
template <class Panel, class... Args>
void AddPanel(GameObject& menu, const char* name, Args&&... args) {
    menu.CreateChild(name).AddComponent<Panel>(std::forward<Args>(args)...);
}

}  // namespace

namespace DebugMenuScene {

// The launch asks IsRegistered for this name before it loads the scene, so leaving this call out
// is enough to leave the menu out.
void Register() {
    platform::SceneManager::Register(std::string(LaunchScenes::kDebugMenuScene), Build);
}

void Build(platform::Scene& scene) {
    GameObject& root = scene.CreateGameObject("Debug Menu Top Level");
    auto& top = root.AddComponent<DebugMenuTop>();
    GameObject& menu = root.CreateChild("Menu");
    // The panels start the first time the menu shows.
    menu.SetActive(false);
    top.SetMenu(menu);
    AddPanel<DebugMenuTop_MatchTime>(menu, "Match Time");
    AddPanel<DebugMenuTop_PlayerCount>(menu, "Player Count");
    AddPanel<DebugMenuTop_RoundsAmount>(menu, "Rounds Amount");
    AddPanel<DebugMenuTop_MinRank>(menu, "Min Rank");
    AddPanel<DebugMenuTop_RemovedSuits>(menu, "Removed Suits");
    AddPanel<DebugMenuTop_OpponentDealTime>(menu, "Opponent Deal Time");
    AddPanel<DebugMenuTop_RoundSummaryTime>(menu, "Round Summary Time");
    AddPanel<DebugMenuTop_StreakTimings>(menu, "Streak Timings");
    AddPanel<DebugMenuTop_Location>(menu, "Location", ValidLocations());
    AddPanel<DebugMenuTop_Language>(menu, "Language", ZellUILocalization::Instance().Languages());
    AddPanel<DebugMenuTop_ShowOpponentsCards>(menu, "Show Opponents Cards");
    AddPanel<DebugMenuTop_SimultaneousDeal>(menu, "Simultaneous Deal");
    AddPanel<DebugMenuTop_EasyDeal>(menu, "Easy Deal");
    AddPanel<DebugMenuTop_FullRightTableau>(menu, "Full Right Tableau");
    AddPanel<DebugMenuTop_ResetAllFtues>(menu, "Reset All Ftues");
    AddPanel<DebugMenuTop_ShowGameHistory>(menu, "Show Game History");
    AddPanel<DebugMenuTop_DynamicDifficulty>(menu, "Dynamic Difficulty");
    AddPanel<DebugMenuTop_UndoFee>(menu, "Undo Fee");
}

}  // namespace DebugMenuScene
