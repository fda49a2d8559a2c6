/*
 * Registers the root on waking, so that managers claiming their place afterwards can move under
 * it.
 */
#include "services/ManagerRootObject.h"

#include "platform/core/SceneManager.h"
#include "services/Manager.h"

void ManagerRootObject::Awake() {
    Manager::SetRootObject(gameObject());
    platform::SceneManager::DontDestroyOnLoad(gameObject());
}
