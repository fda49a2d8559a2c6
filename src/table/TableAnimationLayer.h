#pragma once

#include "services/SceneSingleton.h"

namespace platform {
class Transform;
}

// The layer cards fly in, above the seats and the panels: it sits on the table
// controller's object, which is drawn last.
class TableAnimationLayer : public SceneSingleton<TableAnimationLayer> {
public:
    // Re-parents the object to the layer as its last child, keeping its place on screen.
    void MoveToAnimationLayer(platform::Transform& transform);
};
