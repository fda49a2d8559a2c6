/*
 * Hands the canvas on the same object the camera held by the registered CameraManager. The camera
 * is read once, in Start, so the manager must be registered by then and a later SetMainCamera does
 * not reach this canvas.
 */
#include "services/screen/ConnectCanvasToMainCamera.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "services/screen/CameraManager.h"

void ConnectCanvasToMainCamera::Start() {
    platform::Canvas* canvas = gameObject().GetComponent<platform::Canvas>();
    const CameraManager* manager = CameraManager::Instance();
    if (canvas == nullptr || manager == nullptr) {
        Utility::ConditionalDebugError(DEBUG_CAMERA_CONNECT,
                                       ToString() + " needs a canvas and a CameraManager");
        return;
    }
    canvas->SetWorldCamera(manager->mainCamera());
    Utility::ConditionalDebugLog(DEBUG_CAMERA_CONNECT,
                                 "Connected " + gameObject().name() + " to the main camera");
}
