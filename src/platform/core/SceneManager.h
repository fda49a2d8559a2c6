#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Scene.h"

namespace platform {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Builds a scene's objects and components.
using SceneBuilder = std::function<void(Scene& scene)>;

// Named scenes of the running Application. Scenes are builders registered by name;
// loading runs at the start of a frame (after input), so a load requested during a
// frame happens in the next one:
// - Single loads first unload every open scene (objects destroyed with OnDisable and
//   OnDestroy) except the persistent one that DontDestroyOnLoad objects live in.
// - Additive loads add the scene to the open ones.
// - Loads run in request order; a held load (allowSceneActivation false) holds those
//   requested after it.
// Components created by a builder wake (Awake, OnEnable) after the whole scene is built,
// so their references are already wired.
class SceneManager {
public:
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    // Registers (or replaces) the builder of a named scene.
    static void Register(std::string name, SceneBuilder builder);
    // Whether a builder is registered under that name, for callers that skip optional scenes.
    static bool IsRegistered(std::string_view name);
    // Loads in the next frame, activation allowed.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // An unregistered name logs an error and gives an operation that is done at once
    // with nothing loaded.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // An empty scene, added to the open ones at once.
    static Scene& CreateScene(std::string name);
    // The first open or loading scene with that name, or null.
    static Scene* GetSceneByName(std::string_view name);
    // Open and loading scenes in load order, without the persistent one.
    static std::vector<Scene*> GetLoadedScenes();
    // Moves a root object into the persistent scene, which no single load unloads.
    // A child logs a warning and stays where it is.
    static void DontDestroyOnLoad(GameObject& object);

private:
    friend class Application;

    struct LoadRequest {
        Scene* scene;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
        bool loadedOneFrame = false;
    };

    SceneManager() = default;
    static SceneManager& Current();
    // Runs the pending loads for this frame.
    void Step();
    // Destroys every scene, the persistent one included.
    void UnloadAll();
    void Activate(const LoadRequest& request);
    void Unload(Scene& scene);
    Scene& AddScene(std::string name);

    std::map<std::string, SceneBuilder, std::less<>> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistentScene;
    std::deque<LoadRequest> _requests;
};

}  // namespace platform
