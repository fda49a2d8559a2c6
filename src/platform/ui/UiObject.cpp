#include "platform/ui/UiObject.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace platform {

GameObject& CreateUiObject(GameObject& parent, std::string name) {
    GameObject& object = parent.CreateChild(std::move(name));
    RectTransform::Of(object);
    return object;
}

GameObject& CreateUiRoot(Scene& scene, std::string name) {
    GameObject& object = scene.CreateGameObject(std::move(name));
    RectTransform::Of(object);
    return object;
}

}  // namespace platform
