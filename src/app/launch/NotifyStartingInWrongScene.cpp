#include "app/launch/NotifyStartingInWrongScene.h"

#include "app/launch/LaunchFlowManager.h"
#include "platform/core/GameObject.h"

void NotifyStartingInWrongScene::Awake() {
    if (LaunchFlowManager::launchedViaApplicationLaunchScene())
        platform::Destroy(gameObject());
}

void NotifyStartingInWrongScene::Start() {
    // Destroyed as it woke, in a frame that still runs its start.
    if (gameObject().IsDestroyRequested())
        return;
    Utility::ConditionalDebugError(DEBUG_WRONG_SCENE, "Launching into WRONG SCENE!");
    if (platform::GameObject* warning = _warning.Get())
        warning->SetActive(true);
}
