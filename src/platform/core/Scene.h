#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// A loaded (or loading) scene: a name and its root objects. Scenes are made and
// removed by SceneManager; a Scene reference dies when its scene is unloaded.
class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return _name; }
    // Built and in the loaded scenes; false while a load is still running or held.
    bool isLoaded() const { return _isLoaded; }

    // A new active root object, last among the roots.
    GameObject& CreateGameObject(std::string name);
    int rootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;

    explicit Scene(std::string name) : _name(std::move(name)) {}
    // Destroys every object at once, with OnDisable and OnDestroy.
    void DestroyAllObjects();

    std::string _name;
    bool _isLoaded = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace platform
