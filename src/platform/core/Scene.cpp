/*
 * Owns a scene's root objects and hands out plain pointers and references to them.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace platform {

// Defined here because deleting the roots needs the complete GameObject type, which the header
// only declares.
Scene::~Scene() = default;

GameObject& Scene::CreateGameObject(std::string name) {
    _roots.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), *this, nullptr)));
    return *_roots.back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

// Ends only once DestroyNow has taken each object out of _roots.
void Scene::DestroyAllObjects() {
    // Objects created by the callbacks go too.
    while (!_roots.empty())
        _roots.front()->DestroyNow();
}

}  // namespace platform
