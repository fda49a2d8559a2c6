#pragma once

#include "platform/core/Component.h"
#include "services/UtilityLogging.h"

// On a canvas: when it starts, the canvas is drawn through CameraManager's main camera.
class ConnectCanvasToMainCamera : public platform::Component {
public:
    static inline Utility::ConditionalDebug DEBUG_CAMERA_CONNECT{false, "Camera Connect"};

protected:
    void Start() override;
};
