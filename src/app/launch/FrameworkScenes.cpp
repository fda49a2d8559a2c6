/*
 * Registers and builds the scenes that hold the app's long-lived services. Apart from the splash,
 * each scene is one root object handed to an Add function; these functions take any parent, so the
 * same code also fills the managers' root when the launch is skipped. LaunchFlowManager decides
 * the order in which the scenes open, while the order inside each function sets which manager is
 * added first.
 */
#include "app/launch/FrameworkScenes.h"

#include <string>

#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseRemoteConfigManager.h"
#include "analytics/TrackingVarManager.h"
#include "app/launch/LaunchScenes.h"
#include "app/launch/SplashManager.h"
#include "app/scenes/SceneUi.h"
#include "cards/DeckManager.h"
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
#include "table/locations/LocationManager.h"
#include "table/tutorials/HowToPlayManager.h"

using platform::GameObject;

namespace {

namespace SplashLayout {
// Over every scene but the service overlays (the fades), under the splash bridge.
constexpr int kSortingOrder = 20000;
// Opaque black, so nothing beneath the splash shows round the clip.
constexpr platform::Color kBackground{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace SplashLayout

// Above the table, below the pause screen and the abort dialog.
constexpr int kFlyoutSortingOrder = 50;

// Gives the manager a child object of its own and returns the component, so that callers can go on
// to fill it or pass it back.
template <class T>
T& AddManager(GameObject& parent, std::string name) {
    return parent.CreateChild(std::move(name)).AddComponent<T>();
}

// A scene holding one root object, named after the scene's part.
template <class Add>
void RegisterRooted(std::string_view scene, const char* root, Add add) {
    // The builder runs long after this call has returned, so it captures by value. For `root` that
    // copies only the pointer: the text must outlive the registration, as the string literals
    // passed below do.
    platform::SceneManager::Register(std::string(scene), [root, add](platform::Scene& built) {
        add(built.CreateGameObject(root));
    });
}

}  // namespace

namespace FrameworkScenes {

// Must run before the launch starts loading, since it finds the scenes by these names.
void Register() {
    platform::SceneManager::Register(std::string(LaunchScenes::kSplashScene), BuildSplash);
    RegisterRooted(LaunchScenes::kPersistentAudioScene, "Persistent Audio", AddPersistentAudio);
    // The lambda drops the manager that AddEarlyManagers returns; the launch fetches it through
    // UserDataManager::Instance() instead.
    RegisterRooted(LaunchScenes::kEarlyManagersScene, "Early Managers",
                   [](GameObject& root) { AddEarlyManagers(root); });
    RegisterRooted(LaunchScenes::kLateManagersScene, "Late Managers", AddLateManagers);
    RegisterRooted(LaunchScenes::kHudUtilsScene, "HUD Utils", AddHudUtils);
    RegisterRooted(LaunchScenes::kSkillzDelegateScene, "SkillZ Delegate",
                   [](GameObject& root) { AddSkillzDelegate(root); });
}

// The parts are made first and wired into SplashManager at the end: the canvas group, which spans
// the background and the clip, and the video player. The background is added before the picture,
// so the clip lies over it. The canvas sorts at 20000, one below the bridge's 20001, which lets
// the bridge fade out to reveal a splash that is already in place.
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
    // The player sits on the same object as the image it draws into, so the two go together when
    // the splash is destroyed.
    auto& player = picture.gameObject().AddComponent<platform::VideoPlayer>();
    player.SetTargetImage(&picture);
    auto& splash = canvas.AddComponent<SplashManager>();
    splash.SetVideoPlayer(player);
    splash.SetGroup(group);
}

void AddPersistentAudio(GameObject& parent) {
    AddManager<SoundManager>(parent, "SoundManager");
}

// The launch waits for this scene before it looks for the user data, and starts the first load
// itself if none has begun.
UserDataManager& AddEarlyManagers(GameObject& parent) {
    AddManager<HapticsManager>(parent, "HapticsManager");
    auto& userData = AddManager<UserDataManager>(parent, "UserDataManager");
    BuildServiceOverlays(parent);
    return userData;
}

// In a normal launch this runs after the wait for the user data's first load, so new managers that
// depend on the save belong here and not in AddEarlyManagers.
void AddLateManagers(GameObject& parent) {
    AddManager<TrackingVarManager>(parent, "TrackingVarManager");
    AddManager<AnalyticsManager>(parent, "AnalyticsManager");
    AddManager<FirebaseRemoteConfigManager>(parent, "FirebaseRemoteConfigManager");
    AddManager<LocationManager>(parent, "LocationManager");
    AddManager<DeckManager>(parent, "DeckManager");
    AddManager<HowToPlayManager>(parent, "HowToPlayManager");
}

void AddHudUtils(GameObject& parent) {
    // The manager first: the flyouts' container registers its styles with it as it wakes.
    auto& manager = AddManager<TextFlyoutManager>(parent, "TextFlyoutManager");
    // A child of the manager's object, so the canvas goes along when the manager moves under the
    // managers' root.
    GameObject& canvas = platform::CreateUiObject(manager.gameObject(), "Flyout canvas");
    canvas.AddComponent<platform::Canvas>().SetSortingOrder(kFlyoutSortingOrder);
    BuildTextFlyoutTemplates(canvas);
}

// Adds no child object, unlike the other Add functions: the handler's own object has to be the one
// the caller chose.
SkillzHandler& AddSkillzDelegate(GameObject& object) {
    return object.AddComponent<SkillzHandler>();
}

}  // namespace FrameworkScenes
