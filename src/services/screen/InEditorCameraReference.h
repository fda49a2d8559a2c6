#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/Camera.h"

// A camera reference for authoring tools; when none was set, the first camera found in
// the open scenes is taken on first use.
class InEditorCameraReference : public platform::Component {
public:
    platform::ObjectRef<platform::Camera> cam;

    platform::Camera* Cam();
};
