/*
 * Registers the scenes the launch can open and creates the first one by hand. Register has to come
 * before the launch begins, which starts by itself once Open has made its manager.
 */
#include "app/launch/LaunchScenes.h"

#include <string>

#include "app/launch/DebugMenuScene.h"
#include "app/launch/FrameworkScenes.h"
#include "app/launch/LaunchFlowManager.h"
#include "app/launch/MenuScenes.h"
#include "app/scenes/SceneUi.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiObject.h"
#include "services/GlobalSettings.h"
#include "services/ManagerRootObject.h"
#include "services/ServiceOverlays.h"

namespace {

// Over the splash, under the service overlays.
constexpr int kBridgeSortingOrder = 20001;

}  // namespace

namespace LaunchScenes {

void Register() {
    FrameworkScenes::Register();
    MenuScenes::Register();
    // A shipping build has no way into the debug menu: it has no such scene.
    if (GlobalSettings::ALLOW_DEBUG_OPTIONS)
        DebugMenuScene::Register();
}

// The bridge is drawn from the first frame, one sorting step above the splash, so the splash can
// load unseen beneath it.
LaunchFlowManager& Open() {
    platform::Scene& scene = platform::SceneManager::CreateScene(std::string(kLaunchScene));
    platform::GameObject& bridgeCanvas = platform::CreateUiRoot(scene, "Splash Bridge");
    bridgeCanvas.AddComponent<platform::Canvas>().SetSortingOrder(kBridgeSortingOrder);
    platform::Image& bridge = SceneUi::AddPanel(bridgeCanvas, "Bridge", SceneUi::kFelt, true);
    SceneUi::Stretch(bridge.gameObject(), -ServiceOverlayLayout::kBleed);

    // The root gets its ManagerRootObject before any manager is added, because managers gather
    // under that root as they wake.
    platform::GameObject& root = scene.CreateGameObject("Managers");
    root.AddComponent<ManagerRootObject>();
    auto& launch = root.CreateChild("LaunchFlowManager").AddComponent<LaunchFlowManager>();
    // Set before the launch sequence begins, which needs the bridge to fade it out and later to
    // destroy it.
    launch.SetSplashBridge(bridge);
    return launch;
}

}  // namespace LaunchScenes
