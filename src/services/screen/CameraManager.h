#pragma once

#include "platform/core/ObjectRef.h"
#include "platform/ui/Camera.h"
#include "services/Manager.h"
#include "services/UtilityLogging.h"

// Holds the one main camera that every screen-space canvas is drawn through. The first
// to start registers (under the managers' root) and tags its camera "MainCamera"; later
// ones log "CameraManager recreation attempt" and stay unregistered.
class CameraManager : public Manager {
public:
    static inline Utility::ConditionalDebug DEBUG_CAMERA_MANAGER{false, "Camera Manager"};

    // The registered manager, or null.
    static CameraManager* Instance();

    platform::Camera* mainCamera() const { return _mainCamera.Get(); }
    void SetMainCamera(platform::Camera* camera) { _mainCamera = camera; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::ObjectRef<platform::Camera> _mainCamera;
};
