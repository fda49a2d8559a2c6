/*
 * Fits a reference rectangle into a window and converts points between window pixels and world
 * units. Fit computes the scale and bars once, and the two conversions undo each other while the
 * scale is positive.
 */
#include "platform/ui/CameraView.h"

#include <algorithm>

#include "platform/ui/Screen.h"

namespace platform {

CameraView CameraView::Fit(Vector2 screenSize, Vector2 referenceSize, Vector2 viewOrigin) {
    CameraView view;
    view.screenSize = screenSize;
    view.referenceSize = referenceSize;
    view.viewOrigin = viewOrigin;
    if (referenceSize.x > 0.0f && referenceSize.y > 0.0f)
        view.scale = std::min(screenSize.x / referenceSize.x, screenSize.y / referenceSize.y);
    // Half the leftover space goes to each side. A 1920 × 1080 window with the 1080 × 1920
    // reference gives scale 0.5625, a fitted width of 607.5 and a left bar of 656.25.
    view.offset = (screenSize - referenceSize * view.scale) * 0.5f;
    return view;
}

CameraView CameraView::ForScreen() {
    return Fit({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screenPoint) const {
    // A window with no area gives scale 0. Using 0 as the inverse avoids a division by zero and
    // maps each point to viewOrigin.
    const float inverse = scale > 0.0f ? 1.0f / scale : 0.0f;
    return {(screenPoint.x - offset.x) * inverse + viewOrigin.x,
            (screenPoint.y - offset.y) * inverse + viewOrigin.y, screenPoint.z};
}

Vector3 CameraView::WorldToScreenPoint(Vector3 worldPoint) const {
    return {(worldPoint.x - viewOrigin.x) * scale + offset.x,
            (worldPoint.y - viewOrigin.y) * scale + offset.y, worldPoint.z};
}

Rect CameraView::viewport() const {
    return {offset.x, offset.y, referenceSize.x * scale, referenceSize.y * scale};
}

}  // namespace platform
