#pragma once

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Rect.h"

namespace platform {

// The canvas's reference size (portrait), in canvas units; world space is canvas space.
inline constexpr Vector2 kCanvasReferenceSize{1080.0f, 1920.0f};

// How a view of the canvas space fills the window: the reference area is scaled
// uniformly to fit and centred, with bars (letterboxing) where the aspect ratios differ.
// Screen points are window pixels from the lower-left corner, y up; z passes through
// unchanged (the view is orthographic).
struct CameraView {
    Vector2 screenSize = kCanvasReferenceSize;
    Vector2 referenceSize = kCanvasReferenceSize;
    // The world point shown at the lower-left corner of the fitted area.
    Vector2 viewOrigin{};
    // Pixels per canvas unit.
    float scale = 1.0f;
    // Width of the left bar and height of the bottom bar, in pixels.
    Vector2 offset{};

    static CameraView Fit(Vector2 screenSize, Vector2 referenceSize = kCanvasReferenceSize,
                          Vector2 viewOrigin = {});
    // The current Screen size, the reference size, no camera offset.
    static CameraView ForScreen();

    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // The fitted area, in screen pixels.
    Rect viewport() const;

    friend bool operator==(const CameraView&, const CameraView&) = default;
};

}  // namespace platform
