/*
 * Finds the main camera and converts points between screen and world. The view is computed anew on
 * each call, so it follows changes of screen size or camera position.
 */
#include "platform/ui/Camera.h"

#include "platform/core/FindObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Screen.h"

namespace platform {

Camera* Camera::main() {
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (camera->enabled() && camera->gameObject().tag() == kMainCameraTag)
            return camera;
    }
    return nullptr;
}

// Only x and y of the position shift the view; the camera's depth has no effect.
CameraView Camera::view() const {
    const Vector3 origin = transform().position();
    return CameraView::Fit(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
        kCanvasReferenceSize, {origin.x, origin.y});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return view().ScreenToWorldPoint(screenPoint);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    return view().WorldToScreenPoint(worldPoint);
}

}  // namespace platform
