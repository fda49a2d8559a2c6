/*
 * Looks for a camera only while the reference is null, then keeps it.
 */
#include "services/screen/InEditorCameraReference.h"

#include "platform/core/FindObjects.h"

platform::Camera* InEditorCameraReference::Cam() {
    if (cam.IsNull())
        cam = platform::FindObjectOfType<platform::Camera>();
    return cam.Get();
}
