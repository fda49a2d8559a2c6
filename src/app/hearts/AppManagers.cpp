/*
 * Assembles the managers on one root in a fixed order, early ones before late ones, with the
 * Skillz delegate on a child.
 */
#include "app/hearts/AppManagers.h"

#include "app/launch/FrameworkScenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "services/ManagerRootObject.h"
#include "services/UserDataManager.h"

SkillzHandler& BuildAppManagers(platform::Scene& scene) {
    platform::GameObject& root = scene.CreateGameObject("Managers");
    root.AddComponent<ManagerRootObject>();
    FrameworkScenes::AddPersistentAudio(root);
    UserDataManager& userData = FrameworkScenes::AddEarlyManagers(root);
    // Skipped if adding the early managers already started the load; otherwise done before the
    // late managers are added.
    if (!userData.StartedInitialLoad())
        userData.LoadLocalSave();
    FrameworkScenes::AddLateManagers(root);
    FrameworkScenes::AddHudUtils(root);
    return FrameworkScenes::AddSkillzDelegate(root.CreateChild("SkillZ Delegate"));
}
