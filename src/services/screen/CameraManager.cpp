/*
 * Registers a CameraManager as the shared instance and tags its camera. Start claims the
 * registration before it touches the camera, so a refused manager tags nothing, and OnDestroy
 * gives the registration up.
 */
#include "services/screen/CameraManager.h"

#include "platform/core/GameObject.h"
#include "services/ManagerInstance.h"

namespace {
using Registry = ManagerInstance<CameraManager>;
}

CameraManager* CameraManager::Instance() {
    return Registry::Get();
}

void CameraManager::Start() {
    if (!Registry::Claim(*this, {"CameraManager recreation attempt", false}))
        return;
    platform::Camera* camera = mainCamera();
    // The claim stands even without a camera, so Instance can return a manager whose mainCamera is
    // null.
    if (camera == nullptr) {
        Utility::ConditionalDebugError(DEBUG_CAMERA_MANAGER, "No main camera set on " + ToString());
        return;
    }
    camera->gameObject().SetTag(platform::Camera::kMainCameraTag);
    Utility::ConditionalDebugLog(DEBUG_CAMERA_MANAGER,
                                 "Main camera: " + camera->gameObject().name());
}

void CameraManager::OnDestroy() {
    Registry::Release(*this);
}
