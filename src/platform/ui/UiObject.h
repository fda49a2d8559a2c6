#pragma once

#include <string>

namespace platform {

class GameObject;
class Scene;

// A new active child with a layout rectangle centred in its parent's (default anchors and
// pivot in the middle, 100 × 100), last among its siblings.
GameObject& CreateUiObject(GameObject& parent, std::string name);
// A new root object with a layout rectangle (for a canvas).
GameObject& CreateUiRoot(Scene& scene, std::string name);

}  // namespace platform
