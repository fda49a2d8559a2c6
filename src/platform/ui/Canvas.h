#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/ui/CameraView.h"

namespace platform {

class Camera;

// The root of a user-interface tree. When it wakes it lays its object's rectangle over
// the reference area (1080 × 1920 units, lower-left corner at the world origin, pivot in
// the middle, unit scale), so children anchored to it fill the canvas. Its subtree is
// drawn and hit-tested in sibling order; root canvases are drawn by ascending
// sortingOrder, then in creation order. A canvas inside another canvas is simply part of
// the outer tree.
class Canvas : public Component {
public:
    Camera* worldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // No canvas above it.
    bool isRootCanvas() const;
    // Its own camera's view, else the main camera's, else the plain fit of the Screen.
    CameraView view() const;

protected:
    void Awake() override;

private:
    ObjectRef<Camera> _worldCamera;
    int _sortingOrder = 0;
};

}  // namespace platform
