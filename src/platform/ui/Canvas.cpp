/*
 * Places a root canvas's rectangle over the reference area when it wakes, and picks the camera
 * view through which the canvas is seen. Nested canvases skip the layout and keep the placement
 * their own transform has.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself. Whether a canvas above is enabled
    // is not asked here.
    for (const Transform* up = transform().parent(); up != nullptr; up = up->parent()) {
        if (up->gameObject().GetComponent<Canvas>() != nullptr)
            return false;
    }
    return true;
}

CameraView Canvas::view() const {
    if (const Camera* camera = worldCamera())
        return camera->view();
    if (const Camera* camera = Camera::main())
        return camera->view();
    return CameraView::ForScreen();
}

void Canvas::Awake() {
    if (!isRootCanvas())
        return;
    RectTransform& area = RectTransform::Of(gameObject());
    area.SetAnchorMin(Vector2::Zero());
    area.SetAnchorMax(Vector2::Zero());
    area.SetPivot({0.5f, 0.5f});
    area.SetSizeDelta(kCanvasReferenceSize);
    area.SetLocalScale(Vector3::One());
    area.SetEulerAngles(Vector3::Zero());
    // The pivot is the middle, so it goes to (540, 960) to bring the lower-left corner to the
    // origin.
    const Vector2 middle = kCanvasReferenceSize * 0.5f;
    area.SetPosition({middle.x, middle.y, 0.0f});
}

}  // namespace platform
