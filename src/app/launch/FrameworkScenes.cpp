#include "app/launch/FrameworkScenes.h"

#include <string>

#include "analytics/TrackingVarManager.h"
#include "app/launch/LaunchScenes.h"
#include "app/launch/SplashManager.h"
#include "app/scenes/SceneUi.h"
#include "match/SkillzHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiObject.h"
#include "platform/video/VideoPlayer.h"
#include "services/HapticsManager.h"
#include "services/ServiceOverlays.h"
#include "services/SoundManager.h"
#include "services/UserDataManager.h"
#include "table/flyouts/TextFlyoutManager.h"
#include "table/flyouts/TextFlyoutTemplates.h"

using platform::GameObject;

namespace {

namespace SplashLayout {
// Over every scene but the service overlays (the fades), under the splash bridge.
constexpr int kSortingOrder = 20000;
constexpr platform::Color kBackground{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace SplashLayout

// Above the table, below the pause screen and the abort dialog.
constexpr int kFlyoutSortingOrder = 50;

template <class T>
T& AddManager(GameObject& parent, std::string name) {
    return parent.CreateChild(std::move(name)).AddComponent<T>();
}

void Register(std::string_view name, void (*build)(platform::Scene&)) {
    platform::SceneManager::Register(std::string(name), build);
}

}  // namespace

namespace FrameworkScenes {

void Register() {
    ::Register(LaunchScenes::kSplashScene, BuildSplash);
    ::Register(LaunchScenes::kPersistentAudioScene, BuildPersistentAudio);
    ::Register(LaunchScenes::kEarlyManagersScene,
               [](platform::Scene& scene) { BuildEarlyManagers(scene); });
    ::Register(LaunchScenes::kLateManagersScene, BuildLateManagers);
    ::Register(LaunchScenes::kHudUtilsScene, BuildHudUtils);
    ::Register(LaunchScenes::kSkillzDelegateScene,
               [](platform::Scene& scene) { BuildSkillzDelegate(scene); });
}

void BuildSplash(platform::Scene& scene) {
    GameObject& canvas = platform::CreateUiRoot(scene, "Splash");
    canvas.AddComponent<platform::Canvas>().SetSortingOrder(SplashLayout::kSortingOrder);
    auto& group = canvas.AddComponent<platform::CanvasGroup>();
    GameObject& background =
        SceneUi::AddPanel(canvas, "Background", SplashLayout::kBackground, true).gameObject();
    // Over the letterbox bars too.
    SceneUi::Stretch(background, -ServiceOverlayLayout::kBleed);
    // The clip is drawn for the portrait canvas: stretched over it, it keeps its shape.
    platform::Image& picture = SceneUi::AddPanel(canvas, "Video", SceneUi::kCream);
    SceneUi::Stretch(picture.gameObject());
    auto& player = picture.gameObject().AddComponent<platform::VideoPlayer>();
    player.SetTargetImage(&picture);
    auto& splash = canvas.AddComponent<SplashManager>();
    splash.SetVideoPlayer(player);
    splash.SetGroup(group);
}

void BuildPersistentAudio(platform::Scene& scene) {
    AddManager<SoundManager>(scene.CreateGameObject("Persistent Audio"), "SoundManager");
}

UserDataManager& BuildEarlyManagers(platform::Scene& scene) {
    GameObject& root = scene.CreateGameObject("Early Managers");
    AddManager<HapticsManager>(root, "HapticsManager");
    auto& userData = AddManager<UserDataManager>(root, "UserDataManager");
    BuildServiceOverlays(root);
    return userData;
}

void BuildLateManagers(platform::Scene& scene) {
    AddManager<TrackingVarManager>(scene.CreateGameObject("Late Managers"), "TrackingVarManager");
}

void BuildHudUtils(platform::Scene& scene) {
    // The manager first: the flyouts' container registers its styles with it as it wakes.
    auto& manager =
        AddManager<TextFlyoutManager>(scene.CreateGameObject("HUD Utils"), "TextFlyoutManager");
    GameObject& canvas = platform::CreateUiObject(manager.gameObject(), "Flyout canvas");
    canvas.AddComponent<platform::Canvas>().SetSortingOrder(kFlyoutSortingOrder);
    BuildTextFlyoutTemplates(canvas);
}

SkillzHandler& BuildSkillzDelegate(platform::Scene& scene) {
    return scene.CreateGameObject("SkillZ Delegate").AddComponent<SkillzHandler>();
}

}  // namespace FrameworkScenes
