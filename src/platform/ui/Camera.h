#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"
#include "platform/ui/CameraView.h"

namespace platform {

// The view through which canvases are drawn and touched. It shows the reference area of
// canvas space moved by the camera object's world position, fitted to the Screen.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first active, enabled camera whose object is tagged "MainCamera", or null.
    static Camera* main();

    CameraView view() const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
};

}  // namespace platform
