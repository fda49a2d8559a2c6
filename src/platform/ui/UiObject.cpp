#include "platform/ui/UiObject.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace platform {

GameObject& CreateUiObject(GameObject& parent, std::string name) {
    GameObject& object = parent.CreateChild(std::move(name));
    // Centred on its anchors, whatever local position the plain transform had.
    RectTransform::Of(object).SetAnchoredPosition(Vector2::Zero());
    return object;
}

GameObject& CreateUiRoot(Scene& scene, std::string name) {
    GameObject& object = scene.CreateGameObject(std::move(name));
    RectTransform::Of(object);
    return object;
}

}  // namespace platform
