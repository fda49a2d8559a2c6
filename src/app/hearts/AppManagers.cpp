#include "app/hearts/AppManagers.h"

#include <string>

#include "analytics/TrackingVarManager.h"
#include "match/SkillzHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiObject.h"
#include "services/HapticsManager.h"
#include "services/ManagerRootObject.h"
#include "services/ServiceOverlays.h"
#include "services/SoundManager.h"
#include "services/UserDataManager.h"
#include "table/flyouts/TextFlyoutManager.h"
#include "table/flyouts/TextFlyoutTemplates.h"

using platform::GameObject;

namespace {

// Above the table, below the pause screen and the abort dialog.
constexpr int kFlyoutSortingOrder = 50;

template <class T>
T& AddManager(GameObject& root, std::string name) {
    return root.CreateChild(std::move(name)).AddComponent<T>();
}

void AddFlyouts(GameObject& root) {
    // The manager first: the flyouts' container registers its styles with it as it wakes.
    auto& manager = AddManager<TextFlyoutManager>(root, "TextFlyoutManager");
    GameObject& canvas = platform::CreateUiObject(manager.gameObject(), "Flyout canvas");
    canvas.AddComponent<platform::Canvas>().SetSortingOrder(kFlyoutSortingOrder);
    BuildTextFlyoutTemplates(canvas);
}

}  // namespace

GameObject& BuildAppManagers(platform::Scene& scene) {
    GameObject& root = scene.CreateGameObject("Managers");
    root.AddComponent<ManagerRootObject>();
    AddManager<SoundManager>(root, "SoundManager");
    AddManager<HapticsManager>(root, "HapticsManager");
    auto& userData = AddManager<UserDataManager>(root, "UserDataManager");
    if (!userData.StartedInitialLoad())
        userData.LoadLocalSave();
    AddManager<TrackingVarManager>(root, "TrackingVarManager");
    AddFlyouts(root);
    BuildServiceOverlays(root);
    AddManager<SkillzHandler>(root, "SkillZ Delegate");
    return root;
}
